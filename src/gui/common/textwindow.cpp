#include "gui/common/textwindow.h"

#include <QFile>
#include <QFileInfo>
#include <QFontDatabase>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QShortcut>
#include <QStandardPaths>
#include <QTextBrowser>
#include <QTextCursor>
#include <QVBoxLayout>

#include "core/platform/editor.h"
#include "gui/common/windowplacement.h"

TextWindow::TextWindow(const QString& title, QWidget* parent) : QWidget(parent, Qt::Window) {
  setObjectName("textWindow");
  setWindowTitle(title);
  setAttribute(Qt::WA_DeleteOnClose);
  auto* v = new QVBoxLayout(this);
  auto* bar = new QHBoxLayout;
  auto* label = new QLabel("&Find:");
  search_ = new QLineEdit;
  search_->setObjectName("search");
  search_->setPlaceholderText("a word to look for");
  label->setBuddy(search_);
  auto* next = new QPushButton("Find &Next");
  next->setObjectName("findNext");
  found_ = new QLabel;
  found_->setObjectName("found");
  bar->addWidget(label);
  bar->addWidget(search_, 1);
  bar->addWidget(next);
  bar->addWidget(found_);
  v->addLayout(bar);
  browser_ = new QTextBrowser;
  browser_->setObjectName("text");
  browser_->setOpenExternalLinks(false);
  browser_->setOpenLinks(true);
  v->addWidget(browser_, 1);
  auto* close = new QPushButton("&Close");
  close->setObjectName("close");
  auto* bottom = new QHBoxLayout;
  bottom->addStretch(1);
  bottom->addWidget(close);
  v->addLayout(bottom);
  connect(close, &QPushButton::clicked, this, &QWidget::close);
  auto findNext = [this] { find(search_->text()); };
  connect(search_, &QLineEdit::returnPressed, this, findNext);
  connect(next, &QPushButton::clicked, this, findNext);
  auto* findKey = new QShortcut(QKeySequence::Find, this);
  connect(findKey, &QShortcut::activated, this, [this] {
    search_->setFocus();
    search_->selectAll();
  });
}

void TextWindow::showPlainText(const QString& text) {
  browser_->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
  browser_->setPlainText(text);
}

void TextWindow::showMarkdown(const QString& text) {
  browser_->setMarkdown(text);
}

bool TextWindow::find(const QString& text) {
  if (text.isEmpty()) return false;
  bool hit = browser_->find(text);
  if (!hit) {
    // From the top again.
    QTextCursor start = browser_->textCursor();
    start.movePosition(QTextCursor::Start);
    browser_->setTextCursor(start);
    hit = browser_->find(text);
  }
  found_->setText(hit ? QString() : QString("Not found"));
  return hit;
}

bool showReportFile(const QString& path, QWidget* anchor) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return false;
  // The program's reports are Windows-1252 text; Latin-1 reads their letters.
  const QString text = QString::fromLatin1(file.readAll());
  auto* w = new TextWindow(QFileInfo(path).fileName() + " - ZEL Calculator");
  w->showPlainText(text);
  fitToScreen(*w, QSize(900, 700));
  if (anchor) placeBeside(*w, *anchor);
  w->show();
  return true;
}

namespace {

// Whether the desktop has a program for plain text: xdg-open itself and a
// handler it can hand a text file to.
bool desktopOpensText() {
  if (QStandardPaths::findExecutable("xdg-open").isEmpty()) return false;
  const QString query = QStandardPaths::findExecutable("xdg-mime");
  if (query.isEmpty()) return true;  // no way to ask: let xdg-open try
  QProcess mime;
  mime.start(query, {"query", "default", "text/plain"});
  if (!mime.waitForFinished(3000)) return true;
  return !mime.readAllStandardOutput().trimmed().isEmpty();
}

}  // namespace

void openReport(zel::Launcher& launcher, zel::Host& host, const std::string& path,
                QWidget* anchor) {
  if (desktopOpensText())
    zel::openInTextEditor(launcher, host, path);
  else if (!showReportFile(QString::fromStdString(path), anchor))
    host.message("The report " + path + " cannot be read.", zel::Icon::Critical);
}
