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
  const std::string file = std::filesystem::path(name).filename().string();
  dialog_->setLabelText(
      QString("File %1 of %2: %3").arg(n).arg(count).arg(QString::fromStdString(file)));
  dialog_->setValue(n - 1);
  return true;
}

void BatchProgressDialog::finished(int n) {
  if (dialog_ && !dialog_->wasCanceled()) dialog_->setValue(n);
}
