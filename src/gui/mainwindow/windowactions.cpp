#include "gui/mainwindow/windowactions.h"

#include <QAction>
#include <QMenu>
#include <QPushButton>
#include <QToolBar>
#include <QWidget>
#include <cstring>

WindowActions::WindowActions(QWidget* window, Guard guard)
    : QObject(window), window_(window), guard_(std::move(guard)) {}

QAction* WindowActions::add(const char* name, const QString& text, const QKeySequence& keys,
                            std::function<void()> run) {
  auto* a = new QAction(text, window_);
  a->setObjectName(name);
  if (!keys.isEmpty()) a->setShortcut(keys);
  connect(a, &QAction::triggered, this, [this, run = std::move(run)] { guard_(run); });
  // Keys work wherever the focus is in the window, menus or not.
  window_->addAction(a);
  return a;
}

QAction* WindowActions::get(const char* name) const {
  return window_->findChild<QAction*>(name, Qt::FindDirectChildrenOnly);
}

void WindowActions::fill(QMenu* menu, std::initializer_list<const char*> names) const {
  for (const char* name : names) {
    if (std::strcmp(name, "-") == 0)
      menu->addSeparator();
    else if (QAction* a = get(name))
      menu->addAction(a);
  }
}

void WindowActions::fill(QToolBar* bar, std::initializer_list<const char*> names) const {
  for (const char* name : names) {
    if (std::strcmp(name, "-") == 0)
      bar->addSeparator();
    else if (QAction* a = get(name))
      bar->addAction(a);
  }
}

void WindowActions::bind(QPushButton* button, const char* name) const {
  QAction* a = get(name);
  if (!button || !a) return;
  connect(button, &QPushButton::clicked, a, &QAction::trigger);
  connect(a, &QAction::enabledChanged, button, &QPushButton::setEnabled);
  button->setEnabled(a->isEnabled());
}
