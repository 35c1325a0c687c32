#include "gui/tools/devtools.h"

#include <QApplication>

#include "gui/about/windowset.h"
#include "gui/tools/frmlogin.h"
#include "gui/tools/sptools.h"

namespace {

void raise(QWidget& w) {
  w.show();
  w.raise();
  w.activateWindow();
}

}  // namespace

DevTools::DevTools(zel::Session& session, zel::Host& host)
    : session_(session), host_(host), endProgram_([] {
        QApplication::closeAllWindows();
        QApplication::quit();
      }) {}

DevTools::~DevTools() = default;

void DevTools::showLogin() {
  if (!login_)
    login_ = std::make_unique<FrmLogin>(
        host_, [this] { showOptions(); }, [this] { endProgram(); });
  raise(*login_);
}

void DevTools::openFrom(WindowSet& windows) {
  connect(&windows, &WindowSet::loginRequested, this, &DevTools::showLogin);
}

void DevTools::showOptions() {
  if (!options_) options_ = std::make_unique<SpTools>(session_, host_);
  options_->refreshFromOptions();
  raise(*options_);
}

void DevTools::endProgram() {
  if (login_) login_->hide();
  if (options_) options_->hide();
  if (endProgram_) endProgram_();
}
