#include "gui/common/busyguard.h"

#include <QApplication>
#include <QEvent>
#include <QWidget>

BusyGuard& BusyGuard::instance() {
  static BusyGuard guard;
  return guard;
}

BusyGuard::Scope::Scope() {
  BusyGuard& g = instance();
  if (g.depth_++ == 0) qApp->installEventFilter(&g);
}

BusyGuard::Scope::~Scope() {
  BusyGuard& g = instance();
  if (--g.depth_ == 0) qApp->removeEventFilter(&g);
}

bool BusyGuard::eventFilter(QObject* watched, QEvent* event) {
  switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::Shortcut:
    case QEvent::Wheel:
    case QEvent::Close: {
      // Dialogs opened during the wait (a message, the wait's own Cancel) still work.
      auto* widget = qobject_cast<QWidget*>(watched);
      QWidget* modal = QApplication::activeModalWidget();
      if (widget && modal && (widget == modal || modal->isAncestorOf(widget))) return false;
      if (widget && widget->window() && widget->window()->property("zelBusyAllowed").toBool())
        return false;
      return widget != nullptr;
    }
    default:
      return false;
  }
}
