#pragma once

#include <QKeySequence>
#include <QObject>
#include <QString>
#include <functional>
#include <initializer_list>

class QAction;
class QMenu;
class QPushButton;
class QToolBar;
class QWidget;

// Every command of the main window as one action, wired once: the menus, the
// toolbar, the keys and the form's buttons all trigger the same action, and
// every action runs through the one guard that refuses a command while
// another is still running.
class WindowActions : public QObject {
  Q_OBJECT
 public:
  using Guard = std::function<void(const std::function<void()>&)>;
  WindowActions(QWidget* window, Guard guard);

  // A new command; its action is a child of the window, found by name.
  QAction* add(const char* name, const QString& text, const QKeySequence& keys,
               std::function<void()> run);
  // The action of that name; nullptr when none.
  QAction* get(const char* name) const;

  // Fills menu with the named actions in order; "-" is a separator.
  void fill(QMenu* menu, std::initializer_list<const char*> names) const;
  void fill(QToolBar* bar, std::initializer_list<const char*> names) const;
  // The button triggers the action and is enabled when it is.
  void bind(QPushButton* button, const char* name) const;

 private:
  QWidget* window_;
  Guard guard_;
};
