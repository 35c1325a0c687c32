#include "tools/batchprogress.h"

#include <filesystem>

#include "app/version.h"

BatchProgressDialog::~BatchProgressDialog() {
  delete dialog_;
}

zel::BatchProgress BatchProgressDialog::hooks() {
  zel::BatchProgress p;
  p.starting = [this](int n, int count, const std::string& name) {
    return starting(n, count, name);
  };
  p.finished = [this](int n, int) { finished(n); };
  return p;
}

bool BatchProgressDialog::starting(int n, int count, const std::string& name) {
  if (!dialog_) {
    // Made with the first file only: an idle progress dialog shows itself after a while.
    dialog_ = new QProgressDialog(parent_, Qt::Dialog);
    dialog_->setObjectName("batchProgress");
    dialog_->setWindowTitle(zel::kAppTitle);
    dialog_->setCancelButtonText("Cancel");
    dialog_->setRange(0, count);
    dialog_->setMinimumDuration(0);
    // Its Cancel must get through while every other command is refused.
    dialog_->setProperty("zelBusyAllowed", true);
    dialog_->show();
  }
  if (dialog_->wasCanceled()) return false;
  count_ = count;
  started_[n] = std::filesystem::path(name).filename().string();
  // Files started ahead of the count wait for their turn to be shown.
  if (n == done_ + 1) show(n);
  return true;
}

void BatchProgressDialog::show(int n) {
  auto it = started_.find(n);
  if (it == started_.end()) return;
  dialog_->setLabelText(
      QString("File %1 of %2: %3").arg(n).arg(count_).arg(QString::fromStdString(it->second)));
  dialog_->setValue(n - 1);
}

void BatchProgressDialog::finished(int n) {
  started_.erase(n);
  done_ = n;
  if (!dialog_ || dialog_->wasCanceled()) return;
  dialog_->setValue(n);
  show(n + 1);
}
