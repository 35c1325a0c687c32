#pragma once

#include <QWidget>
#include <string>

#include "core/base/host.h"
#include "core/platform/launch.h"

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

// Opens a report in the desktop's text editor, or, where the desktop has no
// program for plain text, in a TextWindow of the program's own.
void openReport(zel::Launcher& launcher, zel::Host& host, const std::string& path, QWidget* anchor);
