#pragma once

#include <QString>
#include <QWidget>
#include <vector>

class QPushButton;

// A published guidance table to show beside the plan.
struct ReferenceTable {
  std::vector<QString> columns;
  std::vector<std::vector<QString>> rows;
};

// A reference window: heading, the table, the citation of its source, and a
// row of buttons; every window of this kind closes on its first button.
class ReferenceWindow : public QWidget {
  Q_OBJECT
 public:
  ReferenceWindow(const char* name, const QString& caption, const QString& heading,
                  const char* tableName, const ReferenceTable& table, const QString& citation);

  // Adds a button to the row; the first one added closes the window.
  QPushButton* addButton(const char* name, const QString& caption);

 private:
  QWidget* buttonRow_ = nullptr;
  bool hasClose_ = false;
};
