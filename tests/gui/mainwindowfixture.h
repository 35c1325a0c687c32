#pragma once

#include <gtest/gtest.h>

#include <QWidget>
#include <memory>
#include <stdexcept>
#include <string>

#include "core/app/session.h"
#include "gui/mymain.h"
#include "support/fakehost.h"
#include "support/fakelauncher.h"
#include "support/tempdir.h"

namespace zel::test {

// The named child of a window. When there is none the test fails and ends
// here (the exception ends the test body), instead of going on to use a
// null pointer.
template <typename W>
W* child(QWidget* w, const char* name) {
  W* c = w ? w->findChild<W*>(name) : nullptr;
  if (!c) {
    ADD_FAILURE() << "no child named " << name;
    throw std::runtime_error(std::string("no child named ") + name);
  }
  return c;
}
template <typename W>
W* child(QWidget& w, const char* name) {
  return child<W>(&w, name);
}

// A main window on an application folder of its own, with a recording host
// and a launcher that starts nothing.
struct MainWindowFixture : ::testing::Test {
  TempAppDir app;
  Session session;
  FakeHost host;
  FakeLauncher launcher;
  std::unique_ptr<MyMain> window;

  void SetUp() override {
    session.appDir = app.path();
    window = std::make_unique<MyMain>(session, host, launcher);
  }
};

}  // namespace zel::test
