#pragma once

#include <QObject>
#include <QPointer>

#include "core/app/session.h"
#include "gui/about/about.h"
#include "gui/about/referencewindow.h"

// The small windows around the main window, one of each at most: showing an
// open one brings it to the front; closing one discards it. They are
// separate top-level windows, so none closes with another.
class WindowSet : public QObject {
  Q_OBJECT
 public:
  explicit WindowSet(const zel::Session& session, QObject* parent = nullptr);
  ~WindowSet() override;

  About* showAbout();
  ReferenceWindow* showDryforage();
  ReferenceWindow* showRechigh();
  ReferenceWindow* showAue();

  // The open windows, or null.
  About* about() const { return about_; }
  ReferenceWindow* dryforage() const { return dryforage_; }
  ReferenceWindow* rechigh() const { return rechigh_; }
  ReferenceWindow* aue() const { return aue_; }

 signals:
  // A click on the about window's picture: the developers' login.
  void loginRequested();

 private:
  ReferenceWindow* besideMain(ReferenceWindow* w) const;

  const zel::Session& session_;
  QPointer<About> about_;
  QPointer<ReferenceWindow> dryforage_;
  QPointer<ReferenceWindow> rechigh_;
  QPointer<ReferenceWindow> aue_;
};
