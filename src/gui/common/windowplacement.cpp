#include "gui/common/windowplacement.h"

#include <QGuiApplication>
#include <QScreen>
#include <QSettings>
#include <QWidget>
#include <algorithm>

namespace {

QSettings settings() {
  return QSettings(QSettings::IniFormat, QSettings::UserScope, "zel-calculator", "zel");
}

QScreen* screenOf(const QWidget& window) {
  if (QScreen* s = window.screen()) return s;
  return QGuiApplication::primaryScreen();
}

// Before the first show the frame is not known: a title bar and borders of
// the usual size are allowed for.
constexpr int kTitleBar = 40;
constexpr int kBorders = 12;

}  // namespace

QSize frameAllowance(const QWidget& window) {
  if (window.isVisible()) {
    const QSize frame = window.frameGeometry().size() - window.geometry().size();
    if (frame.width() > 0 || frame.height() > 0) return frame;
  }
  return {kBorders, kTitleBar + kBorders / 2};
}

void fitToScreen(QWidget& window, QSize preferred, const char* key) {
  QScreen* screen = screenOf(window);
  if (!screen) {
    window.resize(preferred);
    return;
  }
  const QRect room = screen->availableGeometry();
  const QSize allowance = frameAllowance(window);
  const QSize usable(room.width() - allowance.width(), room.height() - allowance.height());
  if (key) {
    const QRect kept = settings().value(QString("placement/") + key).toRect();
    if (kept.isValid() &&
        room.contains(kept.adjusted(0, 0, allowance.width(), allowance.height()))) {
      window.resize(kept.size());
      window.move(kept.topLeft());
      return;
    }
  }
  const QSize size = preferred.boundedTo(usable);
  window.resize(size);
  window.move(room.left() + (usable.width() - size.width()) / 2,
              room.top() + (usable.height() - size.height()) / 2);
  // Where even the window's smallest size does not fit, the window system
  // may do better with the whole screen.
  const QSize minimum = window.minimumSizeHint().boundedTo(preferred);
  if (minimum.width() > usable.width() || minimum.height() > usable.height())
    window.setWindowState(window.windowState() | Qt::WindowMaximized);
}

void rememberPlacement(const QWidget& window, const char* key) {
  if (window.isMaximized() || window.isFullScreen()) {
    settings().remove(QString("placement/") + key);
    return;
  }
  auto s = settings();
  s.setValue(QString("placement/") + key, QRect(window.pos(), window.size()));
}

void placeBeside(QWidget& window, const QWidget& anchor) {
  QScreen* screen = screenOf(anchor);
  if (!screen) return;
  const QRect room = screen->availableGeometry();
  const QSize allowance = frameAllowance(window);
  // A window sized already (to the screen, say) keeps its size.
  if (!window.testAttribute(Qt::WA_Resized)) window.adjustSize();
  const QSize size = window.size().boundedTo(room.size() - allowance);
  window.resize(size);
  const QRect outer = anchor.frameGeometry();
  const int width = size.width() + allowance.width();
  int x = outer.right() + 1;
  if (x + width > room.right()) x = outer.left() - width;
  if (x < room.left()) x = std::max(room.left(), outer.right() - width);
  const int y =
      std::clamp(outer.top(), room.top(),
                 std::max(room.top(), room.bottom() - size.height() - allowance.height()));
  window.move(x, y);
}
