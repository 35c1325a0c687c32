#pragma once

#include <QObject>

// While a long command runs (the model, a batch), the windows keep painting
// but refuse new commands: every click, key and close meant for a window
// other than a dialog opened during the wait is swallowed.
class BusyGuard : public QObject {
  Q_OBJECT
 public:
  static BusyGuard& instance();
  bool busy() const { return depth_ > 0; }

  // Marks a command as running for its lifetime.
  class Scope {
   public:
    Scope();
    ~Scope();
    Scope(const Scope&) = delete;
    Scope& operator=(const Scope&) = delete;
  };

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  BusyGuard() = default;
  int depth_ = 0;
};
