#include "gui/about/windowset.h"

#include <QPushButton>

#include "gui/about/referencewindows.h"
#include "gui/about/showonce.h"
#include "gui/common/windowplacement.h"

WindowSet::WindowSet(const zel::Session& session, QObject* parent)
    : QObject(parent), session_(session) {}

WindowSet::~WindowSet() {
  // They belong to the main window's lifetime, though not to its widget tree.
  delete about_;
  delete dryforage_;
  delete rechigh_;
  delete aue_;
}

About* WindowSet::showAbout() {
  return showOnce(about_, [this] {
    auto* w = new About(session_.appDir);
    connect(w, &About::loginRequested, this, &WindowSet::loginRequested);
    return w;
  });
}

ReferenceWindow* WindowSet::showDryforage() {
  return showOnce(dryforage_, [this] {
    auto* w = besideMain(makeDryforage());
    auto* more = w->findChild<QPushButton*>("Command2");
    connect(more, &QPushButton::clicked, this, [this] { showRechigh(); });
    return w;
  });
}

ReferenceWindow* WindowSet::showRechigh() {
  return showOnce(rechigh_, [this] { return besideMain(makeRechigh()); });
}

ReferenceWindow* WindowSet::showAue() {
  return showOnce(aue_, [this] { return besideMain(makeAue()); });
}

ReferenceWindow* WindowSet::besideMain(ReferenceWindow* w) const {
  // Beside the window the planner works in, not in a corner of the screen.
  if (auto* anchor = qobject_cast<QWidget*>(parent())) placeBeside(*w, *anchor);
  return w;
}
