#include <gtest/gtest.h>

#include <QApplication>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTableWidget>
#include <QTest>

#include "gui/about/about.h"
#include "gui/about/frmsplash.h"
#include "gui/about/windowset.h"
#include "gui/mymain.h"
#include "mainwindowfixture.h"
#include "support/envoverride.h"
#include "support/fakehost.h"
#include "support/tempdir.h"

namespace {

using zel::test::child;

void click(QWidget* w) {
  ASSERT_NE(w, nullptr);
  QTest::mouseClick(w, Qt::LeftButton);
}

// Windows closed with WA_DeleteOnClose go at the next turn of the loop.
void settle() {
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

template <typename W>
int openCount() {
  int n = 0;
  for (auto* w : QApplication::topLevelWidgets())
    if (qobject_cast<W*>(w) && w->isVisible()) ++n;
  return n;
}

QStringList labelTexts(QWidget& w) {
  QStringList texts;
  for (auto* l : w.findChildren<QLabel*>()) texts << l->text();
  return texts;
}

struct WindowsTest : zel::test::MainWindowFixture {
  void SetUp() override {
    MainWindowFixture::SetUp();
    window->show();
  }
  void TearDown() override {
    window.reset();
    settle();
  }
};

TEST_F(WindowsTest, Image1AndAboutZelShowTheOneAboutWindow) {
  click(child<QLabel>(*window, "Image1"));
  About* first = window->windows().about();
  ASSERT_NE(first, nullptr);
  EXPECT_TRUE(first->isVisible());
  EXPECT_EQ(first->windowTitle(), "About ZEL Calculator Version 2.0");
  EXPECT_TRUE(child<QLabel>(*first, "Label1")
                  ->text()
                  .startsWith("ZEL Calculator is a simplified  interface for the Soil and Water "
                              "Assessment Tool (SWAT) "
                              "2000 to evaluate phosphorus yields from pasture systems."));
  EXPECT_EQ(child<QPushButton>(*first, "Command2")->text(),
            "Associate .zel files with ZEL Calculator 2.0");

  // Pressed again while open: the same window, raised, no copy.
  click(child<QPushButton>(*window, "Command1"));
  EXPECT_EQ(window->windows().about(), first);
  EXPECT_EQ(openCount<About>(), 1);

  // OK discards it; the next press builds a fresh one.
  QPointer<About> closed = first;
  click(child<QPushButton>(*first, "Command1"));
  settle();
  EXPECT_TRUE(closed.isNull());
  EXPECT_EQ(window->windows().about(), nullptr);
  click(child<QPushButton>(*window, "Command1"));
  EXPECT_NE(window->windows().about(), nullptr);
  EXPECT_EQ(openCount<About>(), 1);
}

TEST_F(WindowsTest, ReferenceWindowsOpenFromTheirButtonsWithTheirTexts) {
  struct Case {
    const char* opener;  // on the main window, or "Command2" on dryforage
    std::function<ReferenceWindow*()> open;
    const char* caption;
    const char* heading;
    const char* table;
    const char* closer;
  };
  WindowSet& set = window->windows();
  const Case cases[] = {
      {"Command3", [&] { return set.dryforage(); }, "Forage Estimation Help",
       "Estimated dry matter yield lbs/acre/inch of height for various forages.", "Image1", "Back"},
      {"Command4", [&] { return set.aue(); }, "Animal Units Reference",
       "Animal unit equivalent (AUE) for various kinds and classes of animals.", "Image1", "Done"},
      {nullptr, [&] { return set.rechigh(); }, "Recommended Residue Height",
       "Suggested residue height of selected introduced forages for optimum animal performance "
       "and stand persistence.",
       "Image2", "Back"},
  };
  for (const auto& c : cases) {
    if (c.opener) {
      click(child<QPushButton>(*window, c.opener));
    } else {
      ASSERT_NE(set.dryforage(), nullptr);
      auto* more = child<QPushButton>(*set.dryforage(), "Command2");
      EXPECT_EQ(more->text(), "Recomended Forage Height ");
      click(more);
    }
    ReferenceWindow* w = c.open();
    ASSERT_NE(w, nullptr) << c.caption;
    EXPECT_TRUE(w->isVisible());
    EXPECT_EQ(w->windowTitle(), c.caption);
    EXPECT_EQ(child<QLabel>(*w, "heading")->text(), c.heading);
    auto* table = child<QTableWidget>(*w, c.table);
    EXPECT_GE(table->rowCount(), 5) << c.caption;
    EXPECT_TRUE(child<QLabel>(*w, "citation")->text().contains("Source: ")) << c.caption;
    EXPECT_EQ(child<QPushButton>(*w, "Command1")->text(), c.closer);
    // Every row is on show without scrolling.
    EXPECT_GE(table->height(), table->rowHeight(0) * table->rowCount());
  }
  // Each button closes its own window only.
  QPointer<ReferenceWindow> aue = set.aue();
  click(child<QPushButton>(*aue, "Command1"));
  settle();
  EXPECT_TRUE(aue.isNull());
  EXPECT_NE(set.dryforage(), nullptr);
}

TEST_F(WindowsTest, RechighStaysOpenWhenDryforageCloses) {
  click(child<QPushButton>(*window, "Command3"));
  auto* dry = window->windows().dryforage();
  ASSERT_NE(dry, nullptr);
  click(child<QPushButton>(*dry, "Command2"));
  click(child<QPushButton>(*dry, "Command2"));
  QPointer<ReferenceWindow> rechigh = window->windows().rechigh();
  ASSERT_FALSE(rechigh.isNull());
  EXPECT_EQ(openCount<ReferenceWindow>(), 2);

  click(child<QPushButton>(*dry, "Command1"));
  settle();
  EXPECT_EQ(window->windows().dryforage(), nullptr);
  ASSERT_FALSE(rechigh.isNull());
  EXPECT_TRUE(rechigh->isVisible());

  // A new dryforage leads to the rechigh already open.
  click(child<QPushButton>(*window, "Command3"));
  click(child<QPushButton>(*window->windows().dryforage(), "Command2"));
  EXPECT_EQ(window->windows().rechigh(), rechigh.data());
}

TEST_F(WindowsTest, TheWindowsGoWithTheMainWindow) {
  click(child<QPushButton>(*window, "Command1"));
  click(child<QPushButton>(*window, "Command4"));
  QPointer<About> about = window->windows().about();
  QPointer<ReferenceWindow> aue = window->windows().aue();
  window.reset();
  settle();
  EXPECT_TRUE(about.isNull());
  EXPECT_TRUE(aue.isNull());
}

TEST_F(WindowsTest, AboutPictureAsksForTheLogin) {
  QSignalSpy spy(&window->windows(), &WindowSet::loginRequested);
  click(child<QPushButton>(*window, "Command1"));
  click(child<QLabel>(*window->windows().about(), "Image1"));
  EXPECT_EQ(spy.count(), 1);
  click(child<QLabel>(*window->windows().about(), "Image2"));
  EXPECT_EQ(spy.count(), 1);
}

TEST_F(WindowsTest, AssociateWritesTheUsersFilesAndTellsNothing) {
  zel::test::TempDir xdg;
  zel::test::EnvOverride env;
  env.set("XDG_DATA_HOME", xdg.file("data"));
  env.set("XDG_CONFIG_HOME", xdg.file("config"));
  click(child<QPushButton>(*window, "Command1"));
  About* about = window->windows().about();
  click(child<QPushButton>(*about, "Command2"));
  const std::string entry = xdg.read("data/applications/zel-calculator.desktop");
  EXPECT_NE(entry.find("Exec=\"" + app.path() + "/zel\" %f"), std::string::npos) << entry;
  EXPECT_NE(xdg.read("config/mimeapps.list").find("application/x-zel-plan=zel-calculator.desktop"),
            std::string::npos);
  EXPECT_TRUE(host.messages.empty());
  EXPECT_EQ(window->windows().about(), about);
  EXPECT_TRUE(about->isVisible());
}

TEST_F(WindowsTest, FertilizerCalculatorStartsNutraOrNamesIt) {
  click(child<QPushButton>(*window, "Command2"));
  ASSERT_EQ(launcher.started.size(), 1U);
  EXPECT_EQ(launcher.started[0].program, app.file("nutra"));
  EXPECT_TRUE(launcher.started[0].args.empty());
  EXPECT_TRUE(host.messages.empty());

  launcher.startSucceeds = false;
  click(child<QPushButton>(*window, "Command2"));
  ASSERT_EQ(host.messages.size(), 1U);
  EXPECT_EQ(host.messages[0].icon, zel::Icon::Critical);
  EXPECT_NE(host.messages[0].text.find(app.file("nutra")), std::string::npos);
}

TEST_F(WindowsTest, CalculatorStartsTheFirstOneFoundOnPath) {
  zel::test::TempDir bin;
  zel::test::writeScript(bin.file("xcalc"), "exit 0");
  zel::test::writeScript(bin.file("kcalc"), "exit 0");
  zel::test::EnvOverride env;
  env.set("PATH", bin.path());
  click(child<QPushButton>(*window, "Command5"));
  ASSERT_EQ(launcher.started.size(), 1U);
  EXPECT_EQ(launcher.started[0].program, bin.file("kcalc"));
  EXPECT_TRUE(host.messages.empty());

  launcher.startSucceeds = false;
  click(child<QPushButton>(*window, "Command5"));
  ASSERT_EQ(host.messages.size(), 1U);
  EXPECT_NE(host.messages[0].text.find(bin.file("kcalc")), std::string::npos);
}

TEST_F(WindowsTest, CalculatorMissingIsToldWithTheNamesLookedFor) {
  zel::test::TempDir empty;
  zel::test::EnvOverride env;
  env.set("PATH", empty.path());
  click(child<QPushButton>(*window, "Command5"));
  EXPECT_TRUE(launcher.started.empty());
  ASSERT_EQ(host.messages.size(), 1U);
  EXPECT_EQ(host.messages[0].icon, zel::Icon::Critical);
  for (const char* name : {"gnome-calculator", "kcalc", "galculator", "qalculate-gtk", "xcalc"})
    EXPECT_NE(host.messages[0].text.find(name), std::string::npos) << name;
}

TEST(Splash, ShowsItsTextsAndPicturesAndClosesOnAClickOnItsFrame) {
  QPointer<FrmSplash> splash = new FrmSplash;
  splash->show();
  const QStringList texts = labelTexts(*splash);
  for (const char* t :
       {"ZEL Calculator", "Version 2.0 ", "Version 1.0 BETA", "Released: Dec. 2004"})
    EXPECT_TRUE(texts.contains(t)) << t;
  int pictures = 0;
  for (auto* l : splash->findChildren<QLabel*>())
    if (!l->pixmap().isNull()) ++pictures;
  EXPECT_GE(pictures, 8);  // the two name pictures and six logos and scenes
  QSignalSpy dismissed(splash.data(), &FrmSplash::dismissed);
  click(child<QFrame>(*splash, "Frame1"));
  EXPECT_EQ(dismissed.count(), 1);
  settle();
  EXPECT_TRUE(splash.isNull());
}

}  // namespace
