#pragma once

#include <QWidget>
#include <functional>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

// The calculator window: an amount and an analysis in, pounds per acre out.
class Form1 : public QWidget {
  Q_OBJECT

 public:
  explicit Form1(QWidget* parent = nullptr);

  // How an error reaches the planner; a critical message box titled "nutra" by
  // default. Tests replace it to read the messages.
  using MessageSink = std::function<void(const QString&)>;
  void setMessageSink(MessageSink sink);

  // Sends the result shown into the chosen month of the plan on the ZEL
  // Calculator window; the answer (or why it could not) shows below.
  void useInPlan();
  // The line the last "Use in plan" left for the planner.
  QString useInPlanAnswer() const;

 private:
  void buildControls();
  void kindChanged(int index);
  void applyDefaultAnalysis();
  void calculateClicked();
  void showError(const QString& text);

  QComboBox* nutratype_ = nullptr;
  QLineEdit* amount_ = nullptr;
  QLabel* amtlbl_ = nullptr;
  QLineEdit* an_ = nullptr;
  QLineEdit* ap_ = nullptr;
  QLineEdit* ak_ = nullptr;
  QLabel* analbl_ = nullptr;
  QCheckBox* check1_ = nullptr;
  QPushButton* cal_ = nullptr;
  QLineEdit* tn_ = nullptr;
  QLineEdit* tp_ = nullptr;
  QLineEdit* tk_ = nullptr;
  QComboBox* month_ = nullptr;
  QPushButton* use_ = nullptr;
  QLabel* answer_ = nullptr;
  MessageSink sink_;
};
