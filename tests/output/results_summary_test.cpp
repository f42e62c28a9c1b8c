/*
 * Checks how an analysed run is turned into the summary that the report, the plot and the details
 * window show. The fixture fills a small worked example; a test changes the analysis or the record
 * where it needs to, calls Build() and reads the summary in the session. The summary is filled in
 * a fixed order, so a fault leaves the earlier fields set and the later ones cleared, and several
 * tests use this to pin down where the building stopped. The remaining tests cover the cleared
 * state, the details text and the grid of the details window, which is filled from a summary
 * already built.
 */
#include "output/build_results_summary.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "model/choice_selection.h"
#include "model/list_entries.h"
#include "model/units.h"
#include "output/analysed_run.h"
#include "output/clear_results_summary.h"
#include "output/details_text.h"
#include "output/details_window.h"
#include "support/point_texts.h"
#include "support/shown_boxes.h"
#include "toolkit/headless_desktop.h"

namespace quenzo::output {
namespace {

using model::ChoiceKey;
using model::TextKey;

// The whole details text of the worked example, shared by the tests of the summary, of its later
// stability and of the details window. A change in a line's wording has to be made here and in the
// checks of the single fields. Sections are divided by a line holding one blank, and two of the
// last three lines end in a blank.
const char* const kWorkedExampleDetails =
    "SLUG TEST\r\n"
    "  Hydraulic Conductivity: 0.816 m/day\r\n"
    "  Monitoring Well: \r\n"
    "  Test Date: \r\n"
    " \r\n"
    "WELL GEOMETRY\r\n"
    "  H: 20 ft\r\n"
    "  Lw: 10 ft\r\n"
    "  Le: 5 ft\r\n"
    "  dw: 8 in,  rw: 4.0 in\r\n"
    "  dc: 2 in,  rc: 1.0 in\r\n"
    "  Drained Filter Pack Porosity (%): 0\r\n"
    "  Effective Radius (re): 1.0 in\r\n"
    " \r\n"
    "BOUWER-RICE COEFFICIENTS\r\n"
    "  Le/rw: 15.0\r\n"
    "  A: 2.0\r\n"
    "  B: 0.269\r\n"
    "  C: 1.26\r\n"
    "  Ln(Re/rw): 1.93\r\n"
    " \r\n"
    "LEAST SQUARES BEST FIT\r\n"
    "  Ln(Y)-cm versus Time-sec\r\n"
    "  Slope: -2.31e-2\r\n"
    "  Intercept: 4.8\r\n"
    " \r\n"
    "  Slug Test Type: Rising head \r\n"
    "  Recovery Data Type: D: Depth to Groundwater \r\n"
    "  Static Water Level: 10 ft\r\n";

class ResultsSummaryTest : public ::testing::Test {
 protected:
  void SetUp() override { testing::FillAnalysedRun(session_, desktop_); }

  // Returns the outcome instead of showing it, so the tests of faults can compare it and also
  // check that no message box appeared.
  model::Outcome Build() { return BuildResultsSummary(session_); }

  model::Session session_;
  toolkit::HeadlessDesktop desktop_;
};

TEST(ClearResultsSummaryTest, ClearedStateDiffersFromTheStartState) {
  model::ResultsSummary summary;
  // A new summary has zeros for the axes and empty headers, which a cleared one does not; the two
  // states must not be taken for each other.
  EXPECT_EQ(summary.y_axis_min, 0);
  EXPECT_EQ(summary.y_axis_max, 0);
  EXPECT_EQ(summary.x_max, 0);
  EXPECT_EQ(summary.time_header, "");
  EXPECT_EQ(summary.y_header, "");

  // Gives fields of different kinds values that clearing has to undo, so a field it skips is
  // noticed.
  summary.point_count = 3;
  model::RecoveryTable three;
  three.points.resize(3);
  summary.results_table.Take(three);
  summary.slope = -1;
  summary.k_value = 2;
  summary.time_unit = model::TimeUnit::kHours;
  summary.level_unit = model::LengthUnit::kMetres;
  summary.k_line = "Hydraulic Conductivity: 1.0 m/day";
  summary.recovery_header = "Recovery:D(ft)";
  summary.details_text = "old";
  ClearResultsSummary(summary);

  EXPECT_EQ(summary.point_count, 0);
  EXPECT_TRUE(summary.results_table.empty());
  // The cleared axes still span a usable range, 1 to 10 for Y and up to 10 for time, instead of an
  // empty one.
  EXPECT_EQ(summary.y_axis_min, 1);
  EXPECT_EQ(summary.y_axis_max, 10);
  EXPECT_EQ(summary.x_max, 10);
  EXPECT_EQ(summary.slope, 0);
  EXPECT_EQ(summary.k_value, 0);
  EXPECT_EQ(summary.time_unit, model::TimeUnit::kSeconds);
  EXPECT_EQ(summary.level_unit, model::LengthUnit::kInches);
  // Without a unit the header keeps the blank that would stand before the bracket, as in "Time
  // (min)".
  EXPECT_EQ(summary.time_header, "Time ");
  EXPECT_EQ(summary.y_header, "Y");
  EXPECT_EQ(summary.fit_y_header, "Fit Y");
  EXPECT_EQ(summary.recovery_header, "");
  EXPECT_EQ(summary.k_line, "");
  EXPECT_EQ(summary.details_text, "");
}

TEST_F(ResultsSummaryTest, WorkedExampleGivesEveryFieldAndLine) {
  Build();
  const model::ResultsSummary& s = session_.summary;
  EXPECT_TRUE(desktop_.Messages().empty());
  EXPECT_EQ(s.point_count, 3);
  EXPECT_EQ(s.x_max, 1.5);
  // The Y axis runs over whole decades around the data: the values 0.5 to 2 lie between 0.1 and
  // 10.
  EXPECT_EQ(s.y_axis_min, 0.1);
  EXPECT_EQ(s.y_axis_max, 10);
  // Y halves every half minute, from 2 to 1 to 0.5 ft, so ln Y falls by ln 2 in 30 seconds. The
  // fit works in seconds and centimetres, though the table is in minutes and feet.
  EXPECT_DOUBLE_EQ(s.slope, std::log(0.5) / 30);
  // Going back one more half minute gives 4 ft at time zero, which is 121.92 cm.
  EXPECT_DOUBLE_EQ(s.intercept, std::log(121.92));
  // Times 864, the factor from cm/s to m/day, this is 0.816, the number in the conductivity line.
  EXPECT_EQ(s.k_value, 9.4453e-4);
  EXPECT_EQ(s.time_unit, model::TimeUnit::kMinutes);
  EXPECT_EQ(s.level_unit, model::LengthUnit::kFeet);
  EXPECT_EQ(s.slope_line, "Slope: -2.31e-2");
  EXPECT_EQ(s.intercept_line, "Intercept: 4.8");
  EXPECT_EQ(s.time_header, "Time (min)");
  EXPECT_EQ(s.y_header, "Y(ft)");
  EXPECT_EQ(s.fit_y_header, "Fit Y(ft)");
  EXPECT_EQ(s.recovery_header, "Recovery:D(ft)");
  EXPECT_EQ(s.fit_criteria_header, "Fit Criteria");
  EXPECT_EQ(s.k_line, "Hydraulic Conductivity: 0.816 m/day");
  EXPECT_EQ(s.h_line, "H: 20 ft");
  EXPECT_EQ(s.lw_line, "Lw: 10 ft");
  EXPECT_EQ(s.le_line, "Le: 5 ft");
  EXPECT_EQ(s.dw_line, "dw: 8 in");
  EXPECT_EQ(s.rw_line, "rw: 4.0 in");
  EXPECT_EQ(s.dc_line, "dc: 2 in");
  EXPECT_EQ(s.rc_line, "rc: 1.0 in");
  EXPECT_EQ(s.porosity_line, "Drained Filter Pack Porosity (%): 0");
  EXPECT_EQ(s.re_line, "Effective Radius (re): 1.0 in");
  // Le is 5 ft or 60 in, and rw is half of dw, 4 in, so the ratio is 15.
  EXPECT_EQ(s.le_rw_line, "Le/rw: 15.0");
  EXPECT_EQ(s.a_line, "A: 2.0");
  EXPECT_EQ(s.b_line, "B: 0.269");
  EXPECT_EQ(s.c_line, "C: 1.26");
  EXPECT_EQ(s.ln_re_rw_line, "Ln(Re/rw): 1.93");
  EXPECT_EQ(s.slug_test_type_line, "Slug Test Type: Rising head ");
  EXPECT_EQ(s.recovery_data_type_line, "Recovery Data Type: D: Depth to Groundwater ");
  EXPECT_EQ(s.static_water_level_line, "Static Water Level: 10 ft");
  EXPECT_EQ(s.details_text, kWorkedExampleDetails);

  const char* const fitted[] = {"2.0", "1.0", "0.5"};
  // Depths to groundwater; less the static level of 10 ft they give the Y values 2, 1 and 0.5.
  const char* const levels[] = {"12", "11", "10.5"};
  ASSERT_EQ(s.results_table.size(), 3u);
  for (std::size_t i = 0; i < 3; ++i) {
    const model::ResultsTable& table = s.results_table;
    const model::RecoveryTable& recovery = session_.analysis.recovery;
    const model::RecoveryPoint& point = recovery.points[i];
    EXPECT_EQ(table.TimeText(i), model::TimeText(recovery, point));
    EXPECT_EQ(table.TimeValue(i), point.time);
    EXPECT_EQ(table.TimeSec(i), point.time * 60);
    EXPECT_EQ(table.LevelText(i), levels[i]);
    EXPECT_EQ(table.YText(i), model::YText(recovery, i));
    EXPECT_EQ(table.YValue(i), point.y);
    EXPECT_EQ(table.Weight(i), 1);
    EXPECT_EQ(table.FitCriterion(i), "Use");
    // The fitted Y is kept in centimetres, so the measured value in feet is multiplied by 30.48.
    // The points lie exactly on the line, hence the tight tolerance.
    EXPECT_NEAR(table.FitYcm(i), point.y * 30.48, 1e-9);
    EXPECT_EQ(s.results_table.FitYText(i), fitted[i]);
  }
}

TEST_F(ResultsSummaryTest, IgnoredAndNonPositiveRowsStayInTheTableWithTheirFit) {
  auto& points = session_.analysis.recovery.points;
  // The fourth weight belongs to the point added next; the table needs one weight for each point.
  session_.analysis.recovery.weights = {1, 0, 1, 0};
  points.push_back({.time = 2, .y = 0});
  // The texts can be set once the point exists. The count of Y texts is raised afterwards so that
  // it covers the new row.
  testing::SetPointTexts(session_.analysis.recovery, 3, "2", "10");
  session_.analysis.recovery.y_text_count = points.size();
  Build();
  const auto& table = session_.summary.results_table;
  ASSERT_EQ(session_.summary.point_count, 4);
  EXPECT_EQ(table.FitCriterion(1), "Ignore");
  EXPECT_EQ(table.FitYText(1), "1.0");
  EXPECT_EQ(table.FitCriterion(3), "Ignore");
  EXPECT_EQ(table.YText(3), "0");
  // The fit itself is not computed again, so the line runs on: at 2 min, or 120 s, 4 ft has halved
  // four times and gives 0.25. A row left out of the fit still gets its fitted value.
  EXPECT_EQ(table.FitYText(3), "0.25");
}

TEST_F(ResultsSummaryTest, FittedLnAtOrBelowMinusThirtyGivesZero) {
  // With a slope of zero the fitted ln is the intercept in each row, so the limit can be tested
  // directly. Exactly -30 already counts as zero, while -29.9 just above it still gives a small
  // positive value.
  session_.analysis.fit = {.slope = 0, .intercept = -30};
  Build();
  const model::ResultsTable& table = session_.summary.results_table;
  for (std::size_t i = 0; i < table.size(); ++i) {
    EXPECT_EQ(table.FitYcm(i), 0);
    EXPECT_EQ(table.FitYText(i), "0.00e+0");
  }
  session_.analysis.fit = {.slope = 0, .intercept = -29.9};
  Build();
  EXPECT_GT(session_.summary.results_table.FitYcm(0), 0);
}

TEST_F(ResultsSummaryTest, ChangeInHeadHasNoStaticWaterLevel) {
  // Both choices go through SelectChoice, so whatever it does on a change happens before the
  // summary is built.
  quenzo::testing::Shown(desktop_, model::SelectChoice(session_, ChoiceKey::HEADMEASMETHOD,
                      model::ListIndex(model::MeasurementMethod::kChangeInHead)));
  quenzo::testing::Shown(desktop_, model::SelectChoice(session_, ChoiceKey::SLUGTESTTYPE,
                      model::ListIndex(model::SlugTestType::kFallingHead)));
  Build();
  const model::ResultsSummary& s = session_.summary;
  EXPECT_EQ(s.recovery_header, "Recovery:Y(ft)");
  EXPECT_EQ(s.slug_test_type_line, "Slug Test Type: Falling head ");
  EXPECT_EQ(s.recovery_data_type_line, "Recovery Data Type: Y: Change in Head ");
  // Changes in head are measured without a static level, so the line says so instead of showing
  // the number in the record.
  EXPECT_EQ(s.static_water_level_line, "Static Water Level: Not Applicable");
  EXPECT_TRUE(s.details_text.ends_with("\r\n  Static Water Level: Not Applicable\r\n"));
}

TEST_F(ResultsSummaryTest, RecoveryHeaderNeedsBothSelections) {
  // The recovery header names both the method and the unit and stays empty without the unit. The Y
  // header keeps its unit, so it does not depend on this selection.
  session_.record.Choice(ChoiceKey::WATERUNITS) = model::kNoSelection;
  Build();
  EXPECT_EQ(session_.summary.recovery_header, "");
  EXPECT_EQ(session_.summary.y_header, "Y(ft)");
}

TEST_F(ResultsSummaryTest, SnapshotIgnoresLaterChangesOfTheKUnits) {
  Build();
  // Other units are selected after the building; the conductivity line and the details must stay
  // as they were built.
  quenzo::testing::Shown(desktop_, model::SelectChoice(session_, ChoiceKey::KLENGTHUNITS,
                      model::ListIndex(model::LengthUnit::kCentimetres)));
  quenzo::testing::Shown(desktop_, model::SelectChoice(session_, ChoiceKey::KTIMEUNITS,
                      model::ListIndex(model::TimeUnit::kSeconds)));
  EXPECT_EQ(session_.summary.k_line, "Hydraulic Conductivity: 0.816 m/day");
  EXPECT_EQ(session_.summary.details_text, kWorkedExampleDetails);
}

TEST_F(ResultsSummaryTest, IdentificationInTheDetailsIsTrimmed) {
  session_.record.Text(TextKey::WELLLABEL) = "  MW-3 ";
  session_.record.Text(TextKey::TESTDATE) = " 5/6/2024";
  Build();
  EXPECT_NE(session_.summary.details_text.find("\r\n  Monitoring Well: MW-3\r\n"
                                              "  Test Date: 5/6/2024\r\n \r\nWELL GEOMETRY\r\n"),
            std::string::npos);
}

TEST_F(ResultsSummaryTest, FaultEndsTheBuildingAndKeepsLaterFieldsCleared) {
  // The fitted Y of the last row overflows.
  session_.analysis.fit.slope = 10;
  // The slope of 10 gives ln values of about 305, 605 and 905 at 30, 60 and 90 s. A double ends
  // near 709.8, so just the third row overflows.
  EXPECT_EQ(Build(), (quenzo::testing::FaultShown(model::kError, "6 Overflow")));
  EXPECT_TRUE(desktop_.Messages().empty()) << "the caller shows the fault";
  const model::ResultsSummary& s = session_.summary;
  EXPECT_EQ(s.point_count, 3);
  EXPECT_EQ(s.slope_line, "Slope: 10.0");
  EXPECT_EQ(s.time_header, "Time (min)");
  EXPECT_EQ(s.recovery_header, "Recovery:D(ft)");
  // The first row's value would fit, but its text is missing: the values in cm are worked out for
  // the whole table before the first text is made.
  EXPECT_EQ(s.results_table.FitYText(0), "");
  EXPECT_EQ(s.fit_criteria_header, "");
  EXPECT_EQ(s.results_table.FitCriterion(0), "");
  EXPECT_EQ(s.k_line, "");
  EXPECT_EQ(s.h_line, "");
  EXPECT_EQ(s.details_text, "");
}

TEST_F(ResultsSummaryTest, AFittedYTooLargeForItsTextEndsTheFittedYTextsThere) {
  // ln of the fitted Y in cm at 30, 60 and 90 s: 31.5, 63 and 94.5; only the
  // last is beyond single precision, in ft too.
  session_.analysis.fit = {.slope = 1.05, .intercept = 0};
  // The fault is the same as for an overflow in cm, so the texts are what tells the two cases
  // apart: here the rows before the failing one have theirs.
  EXPECT_EQ(Build(), (quenzo::testing::FaultShown(model::kError, "6 Overflow")));
  const model::ResultsTable& table = session_.summary.results_table;
  EXPECT_NE(table.FitYText(0), "");
  EXPECT_NE(table.FitYText(1), "");
  EXPECT_EQ(table.FitYText(2), "");
  EXPECT_EQ(table.YText(2), "0.5");
  // The criteria are filled after the fitted texts, so even the first row has none.
  EXPECT_EQ(table.FitCriterion(0), "");
}

// The fitted Ys of a long table are checked in blocks, but the building
// stops as one pass over the rows would: a fitted Y too large for its text
// ends the texts at its row, unless a fitted Y in cm overflows anywhere, which
// stops the building before any fitted-Y text.
TEST_F(ResultsSummaryTest, FitYFaultsOfALongTableAreThoseOfOnePassOverItsRows) {
  // ln of the fitted Y in cm is the time in minutes; beyond ln 92.1 the
  // fitted Y in ft no longer fits a single, beyond 709.8 the Y in cm a double.
  session_.analysis.fit = {.slope = 1.0 / 60, .intercept = 0};
  model::RecoveryTable& recovery = session_.analysis.recovery;
  recovery.points.clear();
  // The times rise by 0.005 min to just under 200, far enough for the limit of a single but not
  // for that of a double.
  for (int i = 0; i < 40000; ++i) recovery.points.push_back({.time = 0.005 * i});
  recovery.weights.assign(recovery.points.size(), 1);
  EXPECT_EQ(Build(), (quenzo::testing::FaultShown(model::kError, "6 Overflow")));
  const model::ResultsTable& table = session_.summary.results_table;
  // The limit is near 92.14: about 88.72 for the largest single plus 3.42, the ln of 30.48 cm to
  // the foot. Row 18427, at 92.135 min, is still below it.
  const std::size_t first_too_large = 18428;  // 92.14 min
  EXPECT_NE(table.FitYText(first_too_large - 1), "");
  EXPECT_EQ(table.FitYText(first_too_large), "");
  EXPECT_EQ(table.FitYText(first_too_large + 1), "");

  // The added row's ln of 710 overflows a double. It stands at the very end, after many rows whose
  // texts could have been made, yet it must keep even the first text from appearing.
  recovery.points.push_back({.time = 710});
  recovery.weights.push_back(1);
  EXPECT_EQ(Build(), (quenzo::testing::FaultShown(model::kError, "6 Overflow")));
  EXPECT_EQ(session_.summary.results_table.FitYText(0), "");
}

TEST_F(ResultsSummaryTest, FaultInTheConductivityLineStopsBeforeTheGeometry) {
  // No selected length unit leads to a subscript fault in the conductivity line. The criteria come
  // before that line and are there; the geometry comes after it and is still cleared.
  session_.record.Choice(ChoiceKey::KLENGTHUNITS) = model::kNoSelection;
  EXPECT_EQ(Build(), (quenzo::testing::FaultShown(model::kError, "9 Subscript out of range")));
  EXPECT_EQ(session_.summary.results_table.FitCriterion(2), "Use");
  EXPECT_EQ(session_.summary.k_line, "");
  EXPECT_EQ(session_.summary.h_line, "");
}

// Empty fields keep their lines, so each line has the same position in any details text. An empty
// field leaves its two blanks of indent, and an empty pair leaves the comma between them.
TEST(DetailsTextTest, EmptySummaryStillGivesTwentyNineLines) {
  const std::string text = DetailsText(model::ResultsSummary{}, model::ProjectRecord{});
  EXPECT_EQ(text,
            "SLUG TEST\r\n  \r\n  Monitoring Well: \r\n  Test Date: \r\n \r\n"
            "WELL GEOMETRY\r\n  \r\n  \r\n  \r\n  ,  \r\n  ,  \r\n  \r\n  \r\n \r\n"
            "BOUWER-RICE COEFFICIENTS\r\n  \r\n  \r\n  \r\n  \r\n  \r\n \r\n"
            "LEAST SQUARES BEST FIT\r\n  Ln(Y)-cm versus Time-sec\r\n  \r\n  \r\n \r\n"
            "  \r\n  \r\n  \r\n");
}

TEST_F(ResultsSummaryTest, DetailsWindowShowsTheTextAndOneRowPerPoint) {
  // A longer table from before must not leave rows behind; the headers stay.
  model::RecoveryTable seven;
  seven.points.resize(7);
  model::ResultsTable longer;
  longer.Take(seven);
  // Seven rows against the three of the worked example, so rows that are not removed would show in
  // the count.
  session_.details_grid.Fill(longer);
  // Set after the earlier filling and checked after the next one, which must not touch row 0.
  session_.details_grid.SetHeading(1, "Y (ft)");
  Build();
  FillDetailsWindow(session_);
  const model::DetailsGrid& grid = session_.details_grid;
  EXPECT_EQ(session_.details_text, kWorkedExampleDetails);
  // Three points and the heading row.
  ASSERT_EQ(grid.Rows(), 4);
  EXPECT_EQ(grid.CellText(0, 1), "Y (ft)");
  // Time, measured Y and fitted Y. The measured column shows "2" and the fitted one "2.0", so
  // swapped columns would be noticed although the values agree.
  const char* const expected[3][3] = {{"0.5", "2", "2.0"}, {"1", "1", "1.0"}, {"1.5", "0.5", "0.5"}};
  for (int row = 1; row <= 3; ++row) {
    for (int column = 0; column < 3; ++column) {
      EXPECT_EQ(grid.CellText(row, column), expected[row - 1][column]) << row << "," << column;
    }
  }
}

TEST_F(ResultsSummaryTest, DetailsWindowOfAClearedSummaryKeepsOnlyTheHeader) {
  model::RecoveryTable four;
  four.points.resize(4);
  model::ResultsTable earlier;
  earlier.Take(four);
  session_.details_grid.Fill(earlier);
  // Build() is not called, so the summary is still cleared and has no points. The four earlier
  // rows must go, leaving the heading row.
  FillDetailsWindow(session_);
  EXPECT_EQ(session_.details_grid.Rows(), 1);
  EXPECT_EQ(session_.details_text, "");
}

}  // namespace
}  // namespace quenzo::output
