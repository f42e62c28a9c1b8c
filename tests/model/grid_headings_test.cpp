/*
 * Follows the headings in row 0 of the session's grids, and the caption of the pre-slug box, as
 * units and measurement method change. The tests act through ResetProject and SelectChoice with a
 * headless desktop, then read the cells and the caption back. Headings are stored in the grids,
 * while the caption is worked out from the record on each call, so the two can differ when a list
 * has no selection.
 */
#include "model/grid_headings.h"

#include <gtest/gtest.h>

#include "model/choice_selection.h"
#include "model/list_entries.h"
#include "model/reset_project.h"
#include "model/units.h"
#include "support/shown_boxes.h"
#include "toolkit/headless_desktop.h"

namespace quenzo::model {
namespace {

class GridHeadingsTest : public ::testing::Test {
 protected:
  void Select(ChoiceKey key, int index) { quenzo::testing::Shown(desktop_, SelectChoice(session_, key, index)); }

  // The fixture is built anew for each test, so a session starts without chosen units; tests that
  // need the defaults must call ResetProject first.
  Session session_;
  toolkit::HeadlessDesktop desktop_;
};

TEST_F(GridHeadingsTest, SetUpHeadingsBeforeAnyUnitIsChosen) {
  EXPECT_EQ(session_.record.readings.Cell(0, 0), "Sample\r\n Number");
  EXPECT_EQ(session_.record.readings.Cell(0, kReadingLevelColumn), "Y");
  EXPECT_EQ(session_.check_grid.CellText(0, kReadingLevelColumn), " \r\n   Y");
  EXPECT_EQ(session_.weight_grid.CellText(0, kWeightMarkColumn), "Criteria\r\n(U/I)");
}

TEST_F(GridHeadingsTest, TheResetLabelsEveryGridWithTheDefaultUnits) {
  quenzo::testing::Shown(desktop_, ResetProject(session_));
  EXPECT_EQ(session_.record.readings.Cell(0, kReadingTimeColumn), "Time\r\n(sec)");
  // The letter follows the measurement method, D for depth and H for head, and the unit follows in
  // brackets. The check and weight grids show Y under these same defaults.
  EXPECT_EQ(session_.record.readings.Cell(0, kReadingLevelColumn), "Recovery\r\nD   (ft)");
  EXPECT_EQ(session_.check_grid.CellText(0, kReadingTimeColumn), "Time\r\n(sec)");
  EXPECT_EQ(session_.check_grid.CellText(0, kReadingLevelColumn), " \r\nY   (ft)");
  EXPECT_EQ(session_.weight_grid.CellText(0, kWeightTimeColumn), "Time\r\n(sec)");
  EXPECT_EQ(session_.weight_grid.CellText(0, kWeightYColumn), " \r\nY   (ft)");
  EXPECT_EQ(session_.details_grid.CellText(0, 0), "Time (sec)");
  EXPECT_EQ(session_.details_grid.CellText(0, 1), "Y (ft)");
  EXPECT_EQ(session_.details_grid.CellText(0, 2), "Fit Y (ft)");
  EXPECT_EQ(PreSlugCaption(session_.record), "D: Depth to Groundwater (ft)");
}

TEST_F(GridHeadingsTest, UnitAndMethodChoicesRelabelAndKeepTheReadings) {
  quenzo::testing::Shown(desktop_, ResetProject(session_));
  // Written below the heading row before the units change, to show that relabelling converts
  // nothing: 0.5 stays 0.5 when seconds become minutes.
  session_.record.readings.SetCell(1, kReadingTimeColumn, "0.5");
  Select(ChoiceKey::TIMEUNITS, ListIndex(TimeUnit::kMinutes));
  Select(ChoiceKey::WATERUNITS, ListIndex(LengthUnit::kMetres));
  Select(ChoiceKey::HEADMEASMETHOD, ListIndex(MeasurementMethod::kHead));
  EXPECT_EQ(session_.record.readings.Cell(0, kReadingTimeColumn), "Time\r\n(min)");
  EXPECT_EQ(session_.record.readings.Cell(0, kReadingLevelColumn), "Recovery\r\nH   (m)");
  EXPECT_EQ(session_.details_grid.CellText(0, 2), "Fit Y (m)");
  EXPECT_EQ(session_.record.readings.Cell(1, kReadingTimeColumn), "0.5");
  EXPECT_EQ(PreSlugCaption(session_.record), "H: Groundwater Head (m)");
  EXPECT_TRUE(PreSlugFieldShown(session_.record));
}

TEST_F(GridHeadingsTest, MethodYHidesThePreSlugBoxAndKeepsItsText) {
  quenzo::testing::Shown(desktop_, ResetProject(session_));
  session_.record.Text(TextKey::PRESLUG) = "10";
  Select(ChoiceKey::HEADMEASMETHOD, ListIndex(MeasurementMethod::kChangeInHead));
  EXPECT_EQ(PreSlugCaption(session_.record), "Not Applicable");
  EXPECT_FALSE(PreSlugFieldShown(session_.record));
  Select(ChoiceKey::HEADMEASMETHOD, ListIndex(MeasurementMethod::kDepth));
  EXPECT_EQ(PreSlugCaption(session_.record), "D: Depth to Groundwater (ft)");
  EXPECT_EQ(session_.record.Text(TextKey::PRESLUG), "10");
}

TEST_F(GridHeadingsTest, AListWithoutSelectionLeavesTheHeadingsAlone) {
  quenzo::testing::Shown(desktop_, ResetProject(session_));
  Select(ChoiceKey::WATERUNITS, kNoSelection);
  EXPECT_EQ(session_.record.readings.Cell(0, kReadingLevelColumn), "Recovery\r\nD   (ft)");
  // The caption has no earlier text to fall back on and comes out empty, while the heading above
  // still shows the last unit, ft.
  EXPECT_EQ(PreSlugCaption(session_.record), "");
}

}  // namespace
}  // namespace quenzo::model
