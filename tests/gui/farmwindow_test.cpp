#include "gui/farm/farmwindow.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QTableWidget>
#include <atomic>
#include <regex>

#include "core/app/planfile.h"
#include "core/base/textfile.h"
#include "core/output/farmtable.h"
#include "mainwindowfixture.h"
#include "support/batchfolder.h"
#include "support/littermodel.h"
#include "support/runprogram.h"
#include "support/smallinstall.h"

namespace {

using zel::test::child;

// Two fields of a stand-in farm (told apart by their slopes) on a small installation.
struct FarmWindowTest : zel::test::MainWindowFixture {
  std::atomic<bool> hold{false};
  zel::test::LitterModel model{[this](int slope, double rate) {
    while (hold) std::this_thread::yield();
    return slope == 2 ? 0.5 + rate / 500 : 0.8 + rate / 250;
  }};

  void SetUp() override {
    zel::test::writeSmallInstall(app);
    MainWindowFixture::SetUp();
    session.options.integrityCheckOn = 0;
    for (int slope : {2, 4}) {
      zel::Plan p = zel::test::soundPlan();
      p.slope = std::to_string(slope);
      p.Area = slope == 2 ? "30" : "20";
      zel::test::writePlanFile(app.file("field" + std::to_string(slope) + ".zel"), p);
    }
  }
  std::unique_ptr<FarmWindow> farm() {
    auto w = std::make_unique<FarmWindow>(session, host, nullptr, &model);
    w->addField(QString::fromStdString(app.file("field2.zel")), "1.2");
    w->addField(QString::fromStdString(app.file("field4.zel")), "1.31");
    child<QLineEdit>(*w, "litterTons")->setText("20");
    return w;
  }
};

TEST_F(FarmWindowTest, TheFileMenuOpensNewAndSavedFarms) {
  auto* newFarm = window->findChild<QAction*>("actionNewFarm");
  auto* openFarm = window->findChild<QAction*>("actionOpenFarm");
  ASSERT_NE(newFarm, nullptr);
  ASSERT_NE(openFarm, nullptr);
  bool inFile = false;
  for (QAction* a : window->menuBar()->actions())
    if (a->menu() && a->text() == "&File")
      inFile = a->menu()->actions().contains(newFarm) && a->menu()->actions().contains(openFarm);
  EXPECT_TRUE(inFile);
}

TEST_F(FarmWindowTest, SolveFillsTheTableWithTheAnswerAndItsRisk) {
  auto w = farm();
  w->solve();
  w->waitUntilSolved();
  ASSERT_TRUE(w->answer());
  const zel::FarmAnswer& a = *w->answer();
  ASSERT_TRUE(a.ok());
  // 20 tons are 1220 lb P2O5: the first field loses least for it (0.002 lb P
  // a lb against 0.004) and takes it all, 40.67 lb/acre on 30 acres.
  EXPECT_NEAR(a.fields[0].rateP2O5, 1220.0 / 30, 0.01);
  EXPECT_EQ(a.fields[1].rateP2O5, 0);
  EXPECT_NEAR(a.litterPlaced, 20, 0.01);
  const auto cells = zel::farmTableCells(a);
  QTableWidget* table = child<QTableWidget>(*w, "fields");
  ASSERT_EQ(table->rowCount(), 2);
  for (int r = 0; r < 2; ++r) {
    for (int c = 0; c < table->columnCount(); ++c) {
      if (c == 2) continue;  // the allocation as the planner typed it
      EXPECT_EQ(table->item(r, c)->text().toStdString(),
                cells[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)])
          << r << "," << c;
    }
  }
  EXPECT_EQ(table->item(0, 9)->text(), "litter ran out");
  EXPECT_NE(child<QLabel>(*w, "summary")->text().indexOf("Litter placed: 20.00 tons/year"), -1);

  // Export CSV gives the same table.
  const QString csv = QString::fromStdString(app.file("farm.csv"));
  ASSERT_TRUE(w->exportCsv(csv));
  EXPECT_EQ(app.read("farm.csv"), zel::farmCsv(a));

  // The field plans with these rates, under new names beside the originals.
  const QStringList written = w->writeFieldPlans();
  ASSERT_EQ(written.size(), 2);
  EXPECT_EQ(written[0].toStdString(), app.file("field2-farm.zel"));
  zel::Session back;
  std::string error;
  ASSERT_TRUE(zel::loadBatchPlan(back, app.file("field2-farm.zel"), &error)) << error;
  EXPECT_NEAR(zel::toNumber(back.plan.months[3].LP), a.fields[0].rateP2O5, 0.01);
  EXPECT_NEAR(zel::toNumber(back.plan.months[3].LN), a.fields[0].rateP2O5 * 58 / 61, 0.01);
  // A second writing asks before it replaces them; No keeps them.
  app.write("field2-farm.zel", "kept");
  host.replies = {zel::Reply::No, zel::Reply::Yes};
  const QStringList again = w->writeFieldPlans();
  EXPECT_EQ(app.read("field2-farm.zel"), "kept");
  EXPECT_EQ(again, QStringList{QString::fromStdString(app.file("field4-farm.zel"))});
  // The originals stay as they were.
  ASSERT_TRUE(zel::loadBatchPlan(back, app.file("field2.zel"), &error));
  EXPECT_EQ(back.plan.months[3].LP, "45");
}

TEST_F(FarmWindowTest, CancelStopsTheSolvingAndPlacesNothing) {
  auto w = farm();
  hold = true;  // the first run waits until the cancel is given
  w->solve();
  ASSERT_TRUE(w->solving());
  w->cancel();
  hold = false;
  w->waitUntilSolved();
  ASSERT_TRUE(w->answer());
  EXPECT_TRUE(w->answer()->stopped);
  EXPECT_FALSE(w->answer()->ok());
  EXPECT_NE(child<QLabel>(*w, "summary")->text().indexOf("stopped"), -1);
  EXPECT_TRUE(w->writeFieldPlans().isEmpty());
}

TEST_F(FarmWindowTest, TheFarmFileKeepsWhatTheWindowShows) {
  auto w = farm();
  child<QLineEdit>(*w, "farm")->setText("Hillside Poultry");
  child<QComboBox>(*w, "month")->setCurrentIndex(5);
  const QString path = QString::fromStdString(app.file("hill.zfarm"));
  ASSERT_TRUE(w->saveFarm(path));
  FarmWindow other(session, host, nullptr, &model);
  ASSERT_TRUE(other.openFarm(path));
  EXPECT_EQ(other.fieldCount(), 2);
  EXPECT_EQ(child<QLineEdit>(other, "farm")->text(), "Hillside Poultry");
  EXPECT_EQ(child<QLineEdit>(other, "litterTons")->text(), "20");
  EXPECT_EQ(child<QComboBox>(other, "month")->currentIndex(), 5);
  EXPECT_EQ(other.table()->item(1, 2)->text(), "1.31");
  EXPECT_NE(app.read("hill.zfarm").find("field = field4.zel\r\n"), std::string::npos);
}

TEST_F(FarmWindowTest, ThePlanBookHasACoverTheFarmTableAndEachFieldOnNumberedPages) {
  auto w = farm();
  child<QLineEdit>(*w, "farm")->setText("Hillside Poultry");
  child<QLineEdit>(*w, "preparer")->setText("M. Delgado");
  w->solve();
  w->waitUntilSolved();
  const std::string pdf = app.file("book.pdf");
  ASSERT_TRUE(w->writePlanBook(QString::fromStdString(pdf)));
  std::string info;
  if (zel::test::runProgram("pdfinfo '" + pdf + "'", &info) != 0)
    GTEST_SKIP() << "poppler-utils are not installed";
  std::smatch m;
  ASSERT_TRUE(std::regex_search(info, m, std::regex("Pages: +([0-9]+)")));
  const int pages = std::stoi(m[1]);
  // The cover, the farm table, and two pages or more for each field.
  EXPECT_GE(pages, 6);
  std::string text;
  ASSERT_EQ(zel::test::runProgram("pdftotext -layout '" + pdf + "' -", &text), 0);
  for (int p = 1; p <= pages; ++p)
    EXPECT_NE(text.find("Page " + std::to_string(p) + " of " + std::to_string(pages)),
              std::string::npos)
        << p;
  // pdftotext writes "fi" as its ligature: the plans' names are sought without it.
  for (const char* expected :
       {"Hillside Poultry", "Prepared by M. Delgado", "Signature", "litter ran out", "eld2.zel",
        "eld4.zel", "Years over the allocation", "means of the"})
    EXPECT_NE(text.find(expected), std::string::npos) << expected << " in\n" << text;
}

}  // namespace
