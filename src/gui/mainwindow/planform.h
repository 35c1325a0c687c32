#pragma once

#include <QWidget>
#include <array>

#include "core/app/session.h"
#include "gui/common/binding.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

// The plan's form on the main window: every field bound to the one Plan, the
// month table, the pictures, the status box and the command buttons. It
// only shows and takes the plan; what the buttons do is wired elsewhere.
class PlanForm : public QWidget {
  Q_OBJECT
 public:
  explicit PlanForm(zel::Session& session, QWidget* parent = nullptr);

  struct MonthControls {
    QCheckBox* hay;
    QLineEdit* GR;
    QLineEdit* LN;
    QLineEdit* LP;
    QLineEdit* CN;
    QLineEdit* CP;
  };

  // Shows the plan's fields afresh, each text from its start.
  void refresh();
  // Called after every edit the planner makes.
  void setEdited(std::function<void()> f) { bindings_.setEdited(std::move(f)); }

  QPlainTextEdit* statusBox() const { return mystatus_; }
  QLabel* curveNumberNote() const { return myhide_; }
  QLabel* namePicture() const { return image1_; }
  QLabel* calculatorPicture() const { return image2_; }
  QPushButton* button(const char* objectName) const;
  const MonthControls& month(int m) const { return months_[static_cast<std::size_t>(m)]; }
  // The first field a planner fills in.
  QLineEdit* firstField() const { return owner_; }

 private:
  QWidget* buildFieldArea();
  QWidget* buildMonthTable();
  QWidget* buildCommandArea();
  QLineEdit* textField(const char* member);
  QLineEdit* monthText(const char* member, int month);

  zel::Session& session_;
  Bindings bindings_;
  std::array<MonthControls, 12> months_{};
  QPlainTextEdit* mystatus_ = nullptr;
  QLabel* myhide_ = nullptr;
  QLabel* image1_ = nullptr;
  QLabel* image2_ = nullptr;
  QLineEdit* owner_ = nullptr;
  QObject* help_ = nullptr;  // shows each field's whole help as its tooltip
};
