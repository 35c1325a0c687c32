#include "gui/common/qthost.h"

#include <QApplication>
#include <QDateTime>
#include <QEventLoop>
#include <QFileDialog>
#include <QLocale>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QProgressDialog>
#include <QScrollBar>
#include <QSocketNotifier>
#include <QTimer>
#include <exception>
#include <limits>
#include <memory>
#include <thread>

#include "core/base/version.h"
#include "core/platform/cancelsource.h"
#include "gui/common/busyguard.h"

namespace {

QString q(const std::string& s) {
  return QString::fromStdString(s);
}

QMessageBox::Icon boxIcon(zel::Icon icon) {
  switch (icon) {
    case zel::Icon::Information:
      return QMessageBox::Information;
    case zel::Icon::Exclamation:
      return QMessageBox::Warning;
    case zel::Icon::Critical:
      return QMessageBox::Critical;
    case zel::Icon::Question:
      return QMessageBox::Question;
    case zel::Icon::None:
      break;
  }
  return QMessageBox::NoIcon;
}

}  // namespace

zel::ProcessControl& windowProcesses() {
  static zel::PosixProcessControl processes;
  return processes;
}

zel::Clock& windowClock() {
  static QtClock clock;
  return clock;
}

zel::Reply QtHost::message(const std::string& text, zel::Icon icon, zel::Buttons buttons,
                           const std::string& title) {
  QMessageBox box(
      boxIcon(icon), title.empty() ? QString(zel::kAppTitle) : q(title), q(text),
      buttons == zel::Buttons::YesNo ? (QMessageBox::Yes | QMessageBox::No) : QMessageBox::Ok,
      QApplication::activeWindow());
  const int answer = box.exec();
  if (buttons == zel::Buttons::Ok) return zel::Reply::Ok;
  return answer == QMessageBox::Yes ? zel::Reply::Yes : zel::Reply::No;
}

void QtHost::setStatus(const std::string& text) {
  status_ = text;
  if (!statusBox_) return;
  statusBox_->setPlainText(q(text));
  // The command keeps the event loop busy; show the text now.
  statusBox_->repaint();
}

std::string QtHost::status() const {
  return status_;
}

std::optional<std::string> QtHost::chooseFile(zel::FileDialogMode mode, const std::string& title,
                                              const std::string& filterName,
                                              const std::string& pattern,
                                              const std::string& initialDir) {
  const QString filter = q(filterName) + " (" + q(pattern) + ")";
  QString chosen;
  if (mode == zel::FileDialogMode::Save) {
    // The replace question is the program's own.
    chosen = QFileDialog::getSaveFileName(QApplication::activeWindow(), q(title), q(initialDir),
                                          filter, nullptr, QFileDialog::DontConfirmOverwrite);
  } else {
    chosen =
        QFileDialog::getOpenFileName(QApplication::activeWindow(), q(title), q(initialDir), filter);
  }
  if (chosen.isEmpty()) return std::nullopt;
  return chosen.toStdString();
}

zel::Stamp QtClock::now() {
  const QDateTime t = QDateTime::currentDateTime();
  const QLocale locale = QLocale::system();
  return {locale.toString(t.date(), QLocale::ShortFormat).toStdString(),
          locale.toString(t.time(), QLocale::LongFormat).toStdString(),
          locale.toString(t.time(), QLocale::ShortFormat).toStdString()};
}

void QtHost::processEvents() {
  QCoreApplication::processEvents();
}

bool QtHost::waitUntil(const std::function<bool()>& ready, const std::string& waitingText) {
  if (ready()) return true;
  setStatus(waitingText);
  QProgressDialog dialog(q(waitingText), "Cancel", 0, 0, QApplication::activeWindow());
  dialog.setWindowTitle(zel::kAppTitle);
  dialog.setWindowModality(Qt::ApplicationModal);
  dialog.setMinimumDuration(0);
  QEventLoop loop;
  bool done = false;
  QTimer poll;
  QObject::connect(&poll, &QTimer::timeout, &loop, [&] {
    if (ready()) {
      done = true;
      loop.quit();
    }
  });
  QObject::connect(&dialog, &QProgressDialog::canceled, &loop, &QEventLoop::quit);
  poll.start(200);
  dialog.show();
  loop.exec();
  return done;
}

void QtHost::whileCancellable(const std::string& waitingText,
                              const std::function<void(const zel::CancelSource*)>& work) {
  BusyGuard::Scope busy;
  QProgressDialog dialog(q(waitingText), "Cancel", 0, 0, QApplication::activeWindow());
  dialog.setWindowTitle(zel::kAppTitle);
  dialog.setWindowModality(Qt::ApplicationModal);
  dialog.setAutoClose(false);
  dialog.setAutoReset(false);
  // Shown by hand below, never by the dialog's own timer.
  dialog.setMinimumDuration(std::numeric_limits<int>::max());
  zel::CancelSource cancel;
  QEventLoop loop;
  std::exception_ptr failure;
  std::thread worker([&] {
    try {
      work(&cancel);
    } catch (...) {
      failure = std::current_exception();
    }
    // Queued: seen by the loop even when it has not started yet.
    QMetaObject::invokeMethod(&loop, &QEventLoop::quit, Qt::QueuedConnection);
  });
  QObject::connect(&dialog, &QProgressDialog::canceled, &loop, [&] { cancel.cancel(); });
  // A short run shows no dialog at all.
  QTimer::singleShot(500, &dialog, [&] { dialog.show(); });
  loop.exec();
  worker.join();
  if (failure) std::rethrow_exception(failure);
}

void QtHost::waitForInput(const std::vector<int>& descriptors) {
  QEventLoop loop;
  std::vector<std::unique_ptr<QSocketNotifier>> notifiers;
  for (int fd : descriptors) {
    if (fd < 0) continue;
    notifiers.push_back(std::make_unique<QSocketNotifier>(fd, QSocketNotifier::Read));
    QObject::connect(notifiers.back().get(), &QSocketNotifier::activated, &loop, &QEventLoop::quit);
  }
  if (notifiers.empty()) return;
  loop.exec();
}

void QtHost::planChanged() {
  if (onPlanChanged_) onPlanChanged_();
}
