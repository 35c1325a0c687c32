#include "gui/mainwindow/userguide.h"

#include <QFile>
#include <QPointer>

#include "core/app/planfields.h"
#include "gui/common/textwindow.h"
#include "gui/common/windowplacement.h"

namespace {

QString cell(std::string_view s) {
  QString text = QString::fromUtf8(s.data(), static_cast<int>(s.size()));
  text.replace("|", "\\|");
  return text.isEmpty() ? QString("–") : text;
}

QString fieldsTable() {
  QString md = "\n| Field | Meaning | Unit | Usual range |\n|---|---|---|---|\n";
  for (const auto& f : zel::planFields())
    md += "| " + cell(zel::standaloneLabel(f)) + " | " + cell(f.meaning) + " | " + cell(f.unit) +
          " | " + cell(f.usualRange) + " |\n";
  for (const auto& c : zel::monthColumns())
    md += "| " + cell(zel::columnLabel(c)) + " (each month) | " + cell(c.meaning) + " | " +
          cell(c.unit) + " | " + cell(c.usualRange) + " |\n";
  const auto& hay = zel::hayColumn();
  md += "| Hay (each month) | " + cell(hay.meaning) + " | – | – |\n";
  return md;
}

}  // namespace

QString userGuideText() {
  QFile file(":/guide/user-guide.md");
  if (!file.open(QIODevice::ReadOnly)) return {};
  return QString::fromUtf8(file.readAll()) + fieldsTable();
}

TextWindow* showUserGuide(QWidget& anchor) {
  static QPointer<TextWindow> guide;
  if (!guide) {
    guide = new TextWindow("ZEL Calculator User Guide");
    guide->setObjectName("userGuide");
    guide->showMarkdown(userGuideText());
    fitToScreen(*guide, QSize(820, 900));
    placeBeside(*guide, anchor);
  }
  guide->show();
  guide->raise();
  guide->activateWindow();
  return guide;
}
