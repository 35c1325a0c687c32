#pragma once

#include <QMainWindow>
#include <array>
#include <functional>

#include "app/host.h"
#include "app/session.h"
#include "binding.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class WindowSet;

// The main window: every plan field bound to the one Plan, the month table,
// the status box and the command buttons.
class MyMain : public QMainWindow {
  Q_OBJECT
 public:
  MyMain(zel::Session& session, zel::Host& host, QWidget* parent = nullptr);

  // Shows the plan's fields afresh (after a load, or the checks emptying blanks).
  void refreshFromPlan();

  // Re-runs start-up (the Image2 picture); set by whoever owns start-up.
  void setRestartHandler(std::function<void()> f) { restart_ = std::move(f); }

  struct MonthControls {
    QCheckBox* hay;
    QLineEdit* GR;
    QLineEdit* LN;
    QLineEdit* LP;
    QLineEdit* CN;
    QLineEdit* CP;
  };

  // The about and reference windows opened from here.
  WindowSet& windows() const { return *windows_; }

  QPlainTextEdit* statusBox() const { return mystatus_; }
  QPushButton* button(const char* objectName) const;

 protected:
  void closeEvent(QCloseEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QWidget* buildFieldArea();
  QWidget* buildMonthTable();
  QWidget* buildCommandArea();
  QLineEdit* textField(const char* name, std::string zel::Plan::*field, const char* tooltip);
  template <typename Items>
  QComboBox* choiceField(const char* name, std::string zel::Plan::*field, const Items& items,
                         const char* tooltip);
  QLineEdit* monthText(const char* name, int month, std::string zel::MonthRow::*field,
                       const char* tooltip);
  QPushButton* commandButton(const char* name, const char* caption, const char* tooltip);
  // Runs a command unless another one is still running.
  void command(const std::function<void()>& body);

  void onRun();
  void onStockset();

  zel::Session& session_;
  zel::Host& host_;
  Bindings bindings_;
  std::array<MonthControls, 12> months_{};
  QPlainTextEdit* mystatus_ = nullptr;
  QLabel* myhide_ = nullptr;
  QLabel* image1_ = nullptr;
  QLabel* image2_ = nullptr;
  std::function<void()> restart_;
  WindowSet* windows_ = nullptr;
  bool running_ = false;
};
