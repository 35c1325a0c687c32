#include "gui/tools/devtools.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <filesystem>

#include "gui/about/windowset.h"
#include "gui/tools/frmlogin.h"
#include "gui/tools/sptools.h"
#include "mainwindowfixture.h"
#include "support/envoverride.h"
#include "support/fakehost.h"
#include "support/tempdir.h"

namespace {

constexpr const char* kClosing =
    "You do not know the password, This option is for Veldran developers only. You should not "
    "be here. Program closing.";

using zel::test::child;

struct DevToolsTest : ::testing::Test {
  // The password comes from the default unless a test sets it.
  zel::test::TempDir config;
  zel::test::EnvOverride xdg{"XDG_CONFIG_HOME", config.path().c_str()};
  zel::test::EnvOverride env{"ZEL_DEV_PASSWORD", nullptr};
  zel::Session session;
  zel::test::FakeHost host;
  DevTools tools{session, host};
  int endings = 0;

  void SetUp() override {
    tools.setEndProgramHandler([this] { ++endings; });
    tools.showLogin();
  }

  FrmLogin* login() { return tools.loginWindow(); }
  QLineEdit* box() { return login()->passwordBox(); }

  void tryPassword(const QString& text) {
    box()->selectAll();
    QTest::keyClicks(box(), text);
    QTest::mouseClick(child<QPushButton>(login(), "cmdOK"), Qt::LeftButton);
  }
  bool optionsShown() { return tools.optionsWindow() && tools.optionsWindow()->isVisible(); }
};

TEST_F(DevToolsTest, LoginWindowControls) {
  ASSERT_NE(login(), nullptr);
  EXPECT_TRUE(login()->isVisible());
  EXPECT_EQ(login()->windowTitle(), "Login for Special Options");
  auto* label = child<QLabel>(login(), "lblLabels(1)");
  EXPECT_EQ(label->text(), "&Password:");
  EXPECT_EQ(label->buddy(), box());
  EXPECT_EQ(box()->echoMode(), QLineEdit::Password);
  EXPECT_TRUE(child<QPushButton>(login(), "cmdOK")->isDefault());
  EXPECT_EQ(child<QPushButton>(login(), "cmdCancel")->text(), "Cancel");
  EXPECT_EQ(tools.optionsWindow(), nullptr);
}

TEST_F(DevToolsTest, TwoWrongThenRightOpensTheOptionsAndALaterWrongEndsTheProgram) {
  tryPassword("granite");
  ASSERT_EQ(host.messages.size(), 1U);
  EXPECT_EQ(host.messages[0].text, "Invalid Password, try again!");
  EXPECT_EQ(host.messages[0].title, "Login");
  // The wrong text is selected so that the next typing replaces it.
  EXPECT_EQ(box()->selectedText(), "granite");
  tryPassword("Marbled");
  EXPECT_EQ(login()->failures(), 2);
  EXPECT_FALSE(optionsShown());

  tryPassword("marbled");
  EXPECT_TRUE(optionsShown());
  EXPECT_FALSE(login()->isVisible());
  EXPECT_EQ(login()->failures(), 2);
  EXPECT_EQ(host.messages.size(), 2U);
  EXPECT_EQ(endings, 0);

  tools.showLogin();
  // The gate shows the last text typed.
  EXPECT_EQ(box()->text(), "marbled");
  tryPassword("marbled ");
  EXPECT_EQ(login()->failures(), 3);
  ASSERT_EQ(host.messages.size(), 4U);
  EXPECT_EQ(host.messages[3].text, kClosing);
  EXPECT_EQ(host.messages[3].title, "");
  EXPECT_EQ(endings, 1);
  EXPECT_FALSE(login()->isVisible());
  EXPECT_FALSE(optionsShown());
}

TEST(DevToolsOpeningTest, TheAboutWindowsPictureOpensTheLogin) {
  zel::Session session;
  zel::test::FakeHost host;
  WindowSet windows(session);
  DevTools tools(session, host);
  tools.openFrom(windows);
  About* about = windows.showAbout();
  EXPECT_EQ(tools.loginWindow(), nullptr);
  QTest::mouseClick(child<QLabel>(about, "Image1"), Qt::LeftButton);
  ASSERT_NE(tools.loginWindow(), nullptr);
  EXPECT_TRUE(tools.loginWindow()->isVisible());
}

TEST_F(DevToolsTest, EnterPressesOK) {
  QTest::keyClicks(box(), "marbled");
  QTest::keyClick(box(), Qt::Key_Return);
  EXPECT_TRUE(optionsShown());
}

TEST_F(DevToolsTest, CancelEscapeAndTheTitleBarKeepTextAndCounter) {
  tryPassword("wrong");
  QTest::mouseClick(child<QPushButton>(login(), "cmdCancel"), Qt::LeftButton);
  EXPECT_FALSE(login()->isVisible());
  tools.showLogin();
  QTest::keyClick(box(), Qt::Key_Escape);
  EXPECT_FALSE(login()->isVisible());
  tools.showLogin();
  login()->close();
  EXPECT_FALSE(login()->isVisible());
  tools.showLogin();
  EXPECT_EQ(login()->failures(), 1);
  EXPECT_EQ(box()->text(), "wrong");
  tryPassword("still wrong");
  EXPECT_EQ(endings, 0);
  tryPassword("no");
  EXPECT_EQ(endings, 1);
}

TEST_F(DevToolsTest, TheSettingReplacesTheDefault) {
  {
    zel::test::EnvOverride set("ZEL_DEV_PASSWORD", "basalt");
    tryPassword("marbled");
    EXPECT_FALSE(optionsShown());
    tryPassword("basalt");
    EXPECT_TRUE(optionsShown());
  }
  tools.showLogin();
  config.write("zel/zel.conf", "password = gneiss\n");
  tryPassword("gneiss");
  EXPECT_FALSE(login()->isVisible());
  EXPECT_EQ(login()->failures(), 1);
}

struct OptionsWindowTest : DevToolsTest {
  SpTools* options() { return tools.optionsWindow(); }
  void SetUp() override {
    DevToolsTest::SetUp();
    tryPassword("marbled");
    ASSERT_TRUE(optionsShown());
  }
};

TEST_F(OptionsWindowTest, ShowsAndEditsTheOneToolOptions) {
  EXPECT_EQ(options()->windowTitle(), "Special Tools and Options");
  const char* checks[][2] = {{"TP", "Tamper Prevention"},
                             {"FC", "Check For Improper Input"},
                             {"CNSmooth", "Smooth CN2 Transitions"},
                             {"Highout", "High Detail Output"}};
  for (auto& c : checks) EXPECT_EQ(child<QCheckBox>(options(), c[0])->text(), c[1]);
  EXPECT_TRUE(child<QCheckBox>(options(), "TP")->isChecked());
  EXPECT_FALSE(child<QCheckBox>(options(), "Highout")->isChecked());
  auto* simtype = child<QComboBox>(options(), "SIMTYPE");
  EXPECT_EQ(simtype->currentText(), "Radidavo 75-90");
  EXPECT_EQ(simtype->count(), 3);
  auto* caltype = child<QComboBox>(options(), "CalType");
  EXPECT_EQ(caltype->currentText(), "ZEL Default");
  EXPECT_EQ(caltype->itemText(0), "Zuzar");
  EXPECT_EQ(child<QLineEdit>(options(), "ALLP")->text(), "0");
  EXPECT_EQ(child<QPushButton>(options(), "mybatch")->text(), "Batch Run");
  EXPECT_EQ(child<QPushButton>(options(), "chksumbutton")->text(), "Generate Checksum File");
  QStringList labels;
  for (auto* l : options()->findChildren<QLabel*>()) labels << l->text();
  for (const char* l : {"Curve Number Override", "SET P Allocation lb/acre/year",
                        "Weather and Simulation Period", "Phosphorus Calibration"})
    EXPECT_TRUE(labels.contains(l)) << l;

  QTest::mouseClick(child<QCheckBox>(options(), "FC"), Qt::LeftButton);
  EXPECT_FALSE(session.options.inputChecksOn);
  QTest::mouseClick(child<QCheckBox>(options(), "Highout"), Qt::LeftButton);
  EXPECT_TRUE(session.options.highDetailOutput);
  simtype->setEditText("My own weather");
  EXPECT_EQ(session.options.SIMTYPE, "My own weather");
  caltype->setCurrentIndex(3);
  EXPECT_EQ(session.options.CalType, "Illinois");
  QTest::keyClicks(child<QLineEdit>(options(), "cnoverride"), " 77");
  EXPECT_EQ(session.options.cnoverride, " 77");
  EXPECT_EQ(session.plan.ALLP, "0");
}

TEST_F(OptionsWindowTest, DoneCopiesTheAllocationEvenAnUneditedZero) {
  session.plan.ALLP = "2.5";
  QTest::mouseClick(child<QPushButton>(options(), "Command1"), Qt::LeftButton);
  EXPECT_EQ(session.plan.ALLP, "0");
  EXPECT_EQ(host.planChanges, 1);
  EXPECT_FALSE(options()->isVisible());

  tools.showLogin();
  tryPassword("marbled");
  auto* allp = child<QLineEdit>(options(), "ALLP");
  allp->clear();
  QTest::keyClicks(allp, "4 ");
  EXPECT_EQ(session.options.ALLP, "4 ");
  // The title-bar button only hides the window.
  options()->close();
  EXPECT_FALSE(options()->isVisible());
  EXPECT_EQ(session.plan.ALLP, "0");
  tools.showLogin();
  tryPassword("marbled");
  EXPECT_EQ(allp->text(), "4 ");
  QTest::mouseClick(child<QPushButton>(options(), "Command1"), Qt::LeftButton);
  EXPECT_EQ(session.plan.ALLP, "4 ");
}

TEST_F(OptionsWindowTest, ReopeningShowsOptionsChangedElsewhere) {
  options()->close();
  session.options.integrityCheckOn = false;
  session.options.cnoverride = "80";
  tools.showLogin();
  tryPassword("marbled");
  EXPECT_FALSE(child<QCheckBox>(options(), "TP")->isChecked());
  EXPECT_EQ(child<QLineEdit>(options(), "cnoverride")->text(), "80");
}

TEST(OptionsChecksumTest, GeneratesTheListOfTheDataFoldersOrTellsWhyNot) {
  zel::test::TempAppDir app;
  app.write("soils/a.sol", "soil");
  app.write("bin/b.dat", "");
  zel::Session session;
  session.appDir = app.path();
  zel::test::FakeHost host;
  SpTools window(session, host);
  auto* button = child<QPushButton>(&window, "chksumbutton");
  ASSERT_TRUE(button->isEnabled());
  QTest::mouseClick(button, Qt::LeftButton);
  const std::string list = app.read("chk.txt");
  EXPECT_EQ(list.rfind(app.file("soils/a.sol") + ",", 0), 0U) << list;
  EXPECT_NE(list.find("\r\n" + app.file("bin/b.dat") + ",0\r\n"), std::string::npos) << list;
  EXPECT_TRUE(host.messages.empty());

  std::filesystem::remove(app.file("chk.txt"));
  std::filesystem::create_directories(app.file("chk.txt"));
  QTest::mouseClick(button, Qt::LeftButton);
  ASSERT_EQ(host.messages.size(), 1U);
  EXPECT_EQ(host.messages[0].icon, zel::Icon::Critical);
  EXPECT_EQ(host.messages[0].text.rfind("The checksum list cannot be written: ", 0), 0U);
}

}  // namespace
