/*
 * Clicks the two data check buttons against a session and a headless desktop, and compares what a
 * click returns with the boxes it shows and the state it leaves behind. The fixture fills a
 * complete run and puts old rows in the check grid; a test then changes inputs in session_.record,
 * clicks, and reads desktop_, session_.check_grid or session_.analysis. An error stops the action
 * and puts the same text in the result and in one box, while a warning lets the action complete.
 * The last test calls the grid functions directly on a session of its own.
 */
#include "actions/check_data_buttons.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "checks/change_in_head.h"
#include "checks/check_grid.h"
#include "model/list_entries.h"
#include "model/session.h"
#include "support/complete_run.h"
#include "support/point_texts.h"
#include "toolkit/headless_desktop.h"

namespace quenzo::actions {
namespace {

using model::TextKey;

// The rows of RecDatCheckGrid below the heading, each as its three cells.
std::vector<std::vector<std::string>> GridRows(const model::CheckGrid& grid) {
  std::vector<std::vector<std::string>> rows;
  // Row 0 is the heading, so a grid that shows no points still gives one row here: its number and
  // two empty cells.
  for (int row = 1; row < grid.Rows(); ++row) {
    rows.push_back({grid.CellText(row, 0), grid.CellText(row, 1), grid.CellText(row, 2)});
  }
  return rows;
}

using Rows = std::vector<std::vector<std::string>>;

// A checked table of these time texts and Ys, every Y text made.
model::RecoveryTable CheckedTable(const std::vector<std::pair<std::string, double>>& points) {
  model::RecoveryTable table;
  table.points.resize(points.size());
  for (std::size_t i = 0; i < points.size(); ++i) {
    testing::SetPointTexts(table, i, points[i].first, "");
    table.points[i].y = points[i].second;
  }
  // The count covers the whole table, as after a check that met no fault, so the grid shows a Y in
  // each row.
  table.y_text_count = points.size();
  return table;
}

class CheckDataButtons : public ::testing::Test {
 protected:
  // The seven old rows outnumber the three readings of the complete run, so a click that failed to
  // resize or clear the grid would show up as extra rows or as nines.
  void SetUp() override {
    testing::FillCompleteRun(session_, desktop_);
    // What an earlier check left in the grid.
    session_.check_grid.Show(
        CheckedTable(std::vector<std::pair<std::string, double>>(7, {"9", 9})));
  }

  const std::vector<toolkit::ShownMessage>& Messages() const { return desktop_.Messages(); }

  toolkit::HeadlessDesktop desktop_;
  model::Session session_;
};

TEST_F(CheckDataButtons, GeometryCompleteIsConfirmedUnderTheApplicationTitle) {
  EXPECT_EQ(ClickWellGeometryCheckData(session_, desktop_), ActionResult{});
  ASSERT_EQ(Messages().size(), 1u);
  EXPECT_EQ(Messages()[0].text, "Well Geometry data is complete and consistent.");
  EXPECT_EQ(Messages()[0].title, toolkit::kApplicationTitle);
  EXPECT_EQ(Messages()[0].buttons, toolkit::Buttons::kOk);
  // The click also leaves the geometry it read in session.analysis; the message alone would not
  // prove that.
  EXPECT_EQ(session_.analysis.geometry.rw, 4);
}

TEST_F(CheckDataButtons, GeometryProblemIsADataError) {
  session_.record.Text(TextKey::LE) = "";
  EXPECT_EQ(
      ClickWellGeometryCheckData(session_, desktop_),
      (ActionResult{Ending::kStopped, model::kError, "Well Geometry: Le must have a value."}));
  ASSERT_EQ(Messages().size(), 1u);
  EXPECT_EQ(Messages()[0].text, "Well Geometry: Le must have a value.");
  // A geometry data error has its own box title, unlike a recovery data error, which appears under
  // the application title.
  EXPECT_EQ(Messages()[0].title, "Data Error");
  EXPECT_EQ(Messages()[0].buttons, toolkit::Buttons::kOk);
}

TEST_F(CheckDataButtons, GeometryFaultShowsOnlyTheFaultBox) {
  // 1e400 is beyond the range of a double, which ends near 1.8e308, so this text faults while it
  // is read and no data error box joins the fault box.
  session_.record.Text(TextKey::DW) = "1e400";
  EXPECT_EQ(ClickWellGeometryCheckData(session_, desktop_),
            (ActionResult{Ending::kStopped, model::kError, "6 Overflow"}));
  ASSERT_EQ(Messages().size(), 1u);
  EXPECT_EQ(Messages()[0].text, "6 Overflow");
}

TEST_F(CheckDataButtons, CleanReadingsShowTheGridAndNoMessage) {
  EXPECT_EQ(ClickRecoveryCheckData(session_, desktop_), ActionResult{});
  EXPECT_TRUE(Messages().empty());
  EXPECT_EQ(GridRows(session_.check_grid),
            (Rows{{"1", "0.5", "2"}, {"2", "1", "1"}, {"3", "1.5", "0.5"}}));
  const model::RecoveryTable& table = session_.analysis.recovery;
  // The grid shows the time text as entered, 1.5, while the analysis gives it in seconds: 1.5 × 60
  // = 90.
  EXPECT_EQ(model::TimeSeconds(table, table.points[2]), 90);
}

TEST_F(CheckDataButtons, YWarningIsShownBesideTheFilledGrid) {
  // The same readings under a falling head give Ys of the opposite sign, 2, 1 and 0.5 turning into
  // -2, -1 and -0.5, which is what brings up the warning.
  session_.record.Choice(model::ChoiceKey::SLUGTESTTYPE) =
      model::ListIndex(model::SlugTestType::kFallingHead);
  EXPECT_EQ(ClickRecoveryCheckData(session_, desktop_),
            (ActionResult{Ending::kCompleted, model::kWarning, std::string(checks::kYWarning)}));
  ASSERT_EQ(Messages().size(), 1u);
  EXPECT_EQ(Messages()[0].text, checks::kYWarning);
  EXPECT_EQ(Messages()[0].title, toolkit::kApplicationTitle);
  EXPECT_EQ(GridRows(session_.check_grid),
            (Rows{{"1", "0.5", "-2"}, {"2", "1", "-1"}, {"3", "1.5", "-0.5"}}));
}

TEST_F(CheckDataButtons, DataProblemLeavesTheGridEmpty) {
  // Row 1 is complete, yet it is not shown either: a data problem found in row 2 empties the whole
  // grid down to one numbered row.
  testing::SetReadings(session_, {{"1", "12"}, {"2", ""}});
  EXPECT_EQ(ClickRecoveryCheckData(session_, desktop_),
            (ActionResult{Ending::kStopped, model::kError, "Missing Recovery data in row 2."}));
  ASSERT_EQ(Messages().size(), 1u);
  EXPECT_EQ(Messages()[0].text, "Missing Recovery data in row 2.");
  EXPECT_EQ(Messages()[0].title, toolkit::kApplicationTitle);
  EXPECT_EQ(GridRows(session_.check_grid), (Rows{{"1", "", ""}}));
}

TEST_F(CheckDataButtons, NoReadingsShowOneEmptyRowAndNoMessage) {
  testing::SetReadings(session_, {});
  ClickRecoveryCheckData(session_, desktop_);
  EXPECT_TRUE(Messages().empty());
  EXPECT_EQ(GridRows(session_.check_grid), (Rows{{"1", "", ""}}));
}

TEST_F(CheckDataButtons, FaultsShowOnlyTheFaultBox) {
  // 1e300 fits in a double and still overflows, so the two readings reach the fault box by
  // different ways: one cannot be read, the other fails later on.
  for (const char* reading : {"1e400", "1e300"}) {
    SCOPED_TRACE(reading);
    // The desktop is shared by both passes, so the count of one box below holds only if the
    // earlier box is cleared.
    desktop_.ClearMessages();
    testing::SetReadings(session_, {{"1", "12"}, {"2", reading}});
    EXPECT_EQ(ClickRecoveryCheckData(session_, desktop_),
              (ActionResult{Ending::kStopped, model::kError, "6 Overflow"}));
    ASSERT_EQ(Messages().size(), 1u);
    EXPECT_EQ(Messages()[0].text, "6 Overflow");
  }
}

TEST_F(CheckDataButtons, AfterAFaultTheYTextsFromItsReadingOnStayEmpty) {
  // The times of all three rows are shown, but the Ys stop before the faulty reading. Row 3 stays
  // without a Y although its level, 11, is a plain number.
  testing::SetReadings(session_, {{"1", "12"}, {"2", "1e300"}, {"3", "11"}});
  ClickRecoveryCheckData(session_, desktop_);
  EXPECT_EQ(GridRows(session_.check_grid), (Rows{{"1", "1", "2"}, {"2", "2", ""}, {"3", "3", ""}}));
}

// The check grid shows the readings as they were checked, while the
// readings grid shows each later edit: near the top and tens of thousands of
// rows further down, and after rows are inserted above them.
TEST_F(CheckDataButtons, TheCheckGridKeepsTheCheckedTextsWhileTheReadingsChange) {
  constexpr int kReadings = 40'000;
  toolkit::TextGrid& readings = session_.record.readings;
  readings.EmptyTo(kReadings);
  std::vector<std::string> cells;
  for (int row = 1; row <= kReadings; ++row) {
    cells.push_back(std::to_string(row));
    cells.push_back("12");
  }
  // The views point into the strings of cells, so they are made after the last push_back; a vector
  // that grows moves its strings and would leave earlier views dangling.
  const std::vector<std::string_view> views(cells.begin(), cells.end());
  // The range runs from first row and column to last row and column, and the texts follow it row
  // by row, time before level, as the loop above wrote them.
  readings.SetCells({1, model::kReadingTimeColumn, kReadings, model::kReadingLevelColumn}, views);
  ASSERT_EQ(ClickRecoveryCheckData(session_, desktop_), ActionResult{});

  readings.SetCell(1, model::kReadingTimeColumn, "0.25");
  readings.SetCell(35'000, model::kReadingLevelColumn, "11");
  // Three rows go in before row 2, so reading 30,000 now sits in row 30,003 and the level edited
  // in row 35,000 moves to row 35,003. The check grid keeps its old row numbers.
  readings.InsertRows(2, 3);
  readings.SetCell(30'003, model::kReadingTimeColumn, "abc");

  const model::CheckGrid& checked = session_.check_grid;
  EXPECT_EQ(checked.CellText(1, 1), "1");
  EXPECT_EQ(checked.CellText(30'000, 1), "30000");
  EXPECT_EQ(checked.CellText(35'000, 2), "2");
  EXPECT_EQ(readings.Cell(1, model::kReadingTimeColumn), "0.25");
  EXPECT_EQ(readings.Cell(30'003, model::kReadingTimeColumn), "abc");
  EXPECT_EQ(readings.Cell(35'003, model::kReadingLevelColumn), "11");
}

TEST(CheckGrid, ShowChangeInHeadSizesTheGridToThePoints) {
  model::Session session;
  model::CheckGrid& grid = session.check_grid;
  grid.Show(CheckedTable(std::vector<std::pair<std::string, double>>(5, {"9", 9})));
  // Two points replace five, so the grid must shrink as well as change its texts. The small Y also
  // fixes the number format: 1.5e-5 is shown as 1.5E-05, with a capital E and a two-digit
  // exponent.
  checks::ShowChangeInHead(CheckedTable({{"0", 1.5}, {"30", 1.5e-5}}), grid);
  EXPECT_EQ(GridRows(grid), (Rows{{"1", "0", "1.5"}, {"2", "30", "1.5E-05"}}));

  checks::ClearCheckGrid(grid);
  EXPECT_EQ(GridRows(grid), (Rows{{"1", "", ""}}));
}

}  // namespace
}  // namespace quenzo::actions
