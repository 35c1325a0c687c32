#include "gui/mainwindow/plandocument.h"

#include <QFileInfo>
#include <QSettings>

#include "core/app/planfile.h"
#include "core/base/numeric.h"
#include "core/base/textfile.h"
#include "core/run/startup.h"

namespace {

constexpr const char* kBaseTitle = "ZEL Calculator - Lake Zuzar/Radidavo Basin Version 2.0";
constexpr int kRecentPlans = 6;

QSettings settings() {
  return QSettings(QSettings::IniFormat, QSettings::UserScope, "zel-calculator", "zel");
}

QString q(const std::string& s) {
  return QString::fromStdString(s);
}

}  // namespace

PlanDocument::PlanDocument(zel::Session& session, zel::Host& host, QObject* parent)
    : QObject(parent), session_(session), host_(host), cleanPlan_(session.plan) {
  // Without a window to ask from (tests), unsaved changes are kept.
  unsavedQuestion_ = [] { return Unsaved::Cancel; };
}

QString PlanDocument::displayName() const {
  return file_.isEmpty() ? QString("(unsaved plan)") : QFileInfo(file_).fileName();
}

QString PlanDocument::title() const {
  QString title;
  if (isModified()) title += "*";
  if (!file_.isEmpty()) title += QFileInfo(file_).fileName() + " - ";
  return title + kBaseTitle;
}

void PlanDocument::setFile(const QString& path) {
  file_ = path;
  cleanPlan_ = session_.plan;
  if (!path.isEmpty()) rememberRecent(path);
  emit stateChanged();
}

void PlanDocument::loaded(const QString& path) {
  setUndoAll(false);
  // Which allocation judges this plan: the planner must never be left to
  // guess whether it is the file's (its line 14) or the one the window held.
  const std::string& now = session_.plan.ALLP;
  const auto lines = zel::readTextLines(path.toStdString(), 14);
  const bool fromFile = lines && lines->size() >= 14 && (*lines)[13] == now &&
                        zel::isNumeric(now) && zel::toNumber(now) > 0;
  allocationNote_ =
      q("P Allocation in force: " + now + " lb/acre/year, " +
        (fromFile ? "as the plan file carries it." : "as the window held it before loading."));
  setFile(path);
}

bool PlanDocument::maySetAside() {
  if (!isModified()) return true;
  switch (unsavedQuestion_()) {
    case Unsaved::Discard:
      return true;
    case Unsaved::Save:
      return save();
    case Unsaved::Cancel:
      break;
  }
  return false;
}

bool PlanDocument::newPlan() {
  if (!maySetAside()) return false;
  session_.plan = zel::Plan{};
  file_.clear();
  cleanPlan_ = session_.plan;
  allocationNote_.clear();
  setUndoAll(false);
  emit stateChanged();
  return true;
}

bool PlanDocument::open() {
  if (!maySetAside()) return false;
  const std::string path = zel::loadCommand(session_, host_);
  if (path.empty()) return false;
  loaded(q(path));
  return true;
}

bool PlanDocument::openRecent(const QString& path) {
  if (!maySetAside()) return false;
  if (!zel::loadplan(session_, host_, path.toStdString())) return false;
  loaded(path);
  return true;
}

bool PlanDocument::save() {
  if (file_.isEmpty()) return saveAs();
  std::string error;
  if (!zel::saveplan(session_.plan, host_.status(), file_.toStdString(), &error)) {
    host_.message("The plan could not be saved: " + error, zel::Icon::Critical);
    return false;
  }
  host_.setStatus("Save Complete");
  setFile(file_);
  return true;
}

bool PlanDocument::saveAs() {
  const std::string path = zel::saveCommand(session_, host_);
  if (path.empty()) return false;
  setFile(q(path));
  return true;
}

QStringList PlanDocument::recentPlans() const {
  return settings().value("recentPlans").toStringList();
}

void PlanDocument::rememberRecent(const QString& path) {
  QStringList list = recentPlans();
  const QString absolute = QFileInfo(path).absoluteFilePath();
  list.removeAll(absolute);
  list.prepend(absolute);
  while (list.size() > kRecentPlans) list.removeLast();
  auto s = settings();
  s.setValue("recentPlans", list);
}

void PlanDocument::copyJanuaryStocking() {
  for (std::size_t i = 1; i < 12; ++i) beforeAll_[i - 1] = session_.plan.months[i].GR;
  zel::stockset(session_.plan);
  setUndoAll(true);
  emit stateChanged();
}

void PlanDocument::undoAll() {
  if (!canUndoAll_) return;
  for (std::size_t i = 1; i < 12; ++i) session_.plan.months[i].GR = beforeAll_[i - 1];
  setUndoAll(false);
  emit stateChanged();
}

void PlanDocument::edited() {
  // An edit of a stocking rate after "All" leaves nothing sound to undo.
  if (canUndoAll_) {
    for (std::size_t i = 1; i < 12; ++i)
      if (session_.plan.months[i].GR != session_.plan.months[0].GR) setUndoAll(false);
  }
  allocationNote_.clear();
  emit stateChanged();
}

void PlanDocument::setUndoAll(bool possible) {
  if (canUndoAll_ == possible) return;
  canUndoAll_ = possible;
  emit undoAllChanged(possible);
}
