#pragma once

#include <QDialog>
#include <optional>

#include "core/app/session.h"
#include "core/base/host.h"
#include "core/run/sweep.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QMainWindow;
class QPushButton;

// "Largest Litter Rate": the largest litter rate (lb/acre P2O5, N in the
// plan's ratio) that keeps the plan on the main window within an allocation,
// found by runs of the model, each in a working folder of its own.
class LargestLitterDialog : public QDialog {
  Q_OBJECT
 public:
  LargestLitterDialog(zel::Session& session, zel::Host& host, QWidget* parent = nullptr);

  // Runs the search with the allocation and month shown; the answer goes
  // into the result label.
  void find();
  // Writes the rate found into the plan's month (or its litter months), N
  // in the ratio the search used; the window shows the plan afresh.
  void applyToPlan();

 private:
  zel::Session& session_;
  zel::Host& host_;
  QLineEdit* allocation_;
  QComboBox* month_;
  QLabel* result_;
  QPushButton* apply_;
  std::optional<zel::MaxLitter> found_;
  int foundMonth_ = 0;
};

// Adds Tools › Largest Litter Rate… to the window's menu bar (the Tools menu
// is made when there is none yet). The dialog works on the session's plan.
void addLargestLitterAction(QMainWindow* window, zel::Session& session, zel::Host& host);
