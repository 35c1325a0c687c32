#pragma once

#include <QObject>
#include <QString>
#include <QStringList>
#include <array>
#include <functional>
#include <string>

#include "core/app/session.h"
#include "core/base/host.h"

// The plan as a document: the file it came from or went to, whether it
// changed since, the window title that says so, the question before setting
// unsaved changes aside, the recent plans, and the undo of "All".
class PlanDocument : public QObject {
  Q_OBJECT
 public:
  PlanDocument(zel::Session& session, zel::Host& host, QObject* parent = nullptr);

  enum class Unsaved { Save, Discard, Cancel };
  void setUnsavedQuestion(std::function<Unsaved()> f) { unsavedQuestion_ = std::move(f); }

  const QString& file() const { return file_; }
  // The file's name, or "(unsaved plan)".
  QString displayName() const;
  bool isModified() const { return session_.plan != cleanPlan_; }
  // "*north-pasture.zel - ZEL Calculator - …".
  QString title() const;

  // The plan on the window now is the one in path (loaded or saved there).
  void setFile(const QString& path);
  // A plan file was loaded into the window.
  void loaded(const QString& path);
  // What the last load did with the allocation, for the status box; empty
  // once the planner has edited the plan.
  const QString& allocationNote() const { return allocationNote_; }
  void forgetLoadNotes() { allocationNote_.clear(); }

  // False when the planner cancels, or chose to save and the save failed.
  bool maySetAside();
  // Each is false when nothing changed (cancelled, failed).
  bool newPlan();
  bool open();
  bool openRecent(const QString& path);
  bool save();
  bool saveAs();

  QStringList recentPlans() const;

  // "All": January's stocking rate into every month, undoable until the
  // planner edits a rate.
  void copyJanuaryStocking();
  bool canUndoAll() const { return canUndoAll_; }
  void undoAll();
  // After each edit of the planner.
  void edited();

 signals:
  // The title or the modified state may have changed.
  void stateChanged();
  // Undo of "All" became possible or impossible.
  void undoAllChanged(bool possible);

 private:
  void rememberRecent(const QString& path);
  void setUndoAll(bool possible);

  zel::Session& session_;
  zel::Host& host_;
  QString file_;
  zel::Plan cleanPlan_;
  QString allocationNote_;
  std::function<Unsaved()> unsavedQuestion_;
  // February–December stocking rates before the last "All".
  std::array<std::string, 11> beforeAll_{};
  bool canUndoAll_ = false;
};
