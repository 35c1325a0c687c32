#pragma once

#include <QWidget>

class QLabel;
class QLineEdit;
class QTextBrowser;

// A window of the program's own that shows a text to read and search: the
// user guide, or a report where the desktop has no text editor for it.
class TextWindow : public QWidget {
  Q_OBJECT
 public:
  explicit TextWindow(const QString& title, QWidget* parent = nullptr);

  // A report as it stands in its file, in a fixed-width font.
  void showPlainText(const QString& text);
  // A document written in Markdown (the user guide).
  void showMarkdown(const QString& text);

  QTextBrowser* browser() const { return browser_; }
  // Finds the next place of text, from the top again after the last one;
  // false when the text occurs nowhere.
  bool find(const QString& text);

 private:
  QTextBrowser* browser_ = nullptr;
  QLineEdit* search_ = nullptr;
  QLabel* found_ = nullptr;
};

// Shows a report file in a TextWindow of its own; false when the file
// cannot be read.
bool showReportFile(const QString& path, QWidget* anchor);
