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
#include "toolkit/headless_desktop.h"

namespace quenzo::output {
namespace {

using model::ChoiceKey;
using model::TextKey;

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

  void Build() { BuildResultsSummary(session_, desktop_); }

  model::Session session_;
  toolkit::HeadlessDesktop desktop_;
};

TEST(ClearResultsSummaryTest, ClearedStateDiffersFromTheStartState) {
  model::ResultsSummary summary;
  EXPECT_EQ(summary.YAxisMin, 0);
  EXPECT_EQ(summary.YAxisMax, 0);
  EXPECT_EQ(summary.XMax, 0);
  EXPECT_EQ(summary.TimeHeader, "");
  EXPECT_EQ(summary.YHeader, "");

  summary.PointCount = 3;
  summary.ResultsTable.resize(3);
  summary.Slope = -1;
  summary.KValue = 2;
  summary.TimeUnitIndex = 2;
  summary.LevelUnitIndex = 3;
  summary.KLine = "Hydraulic Conductivity: 1.0 m/day";
  summary.RecoveryHeader = "Recovery:D(ft)";
  summary.DetailsText = "old";
  ClearResultsSummary(summary);

  EXPECT_EQ(summary.PointCount, 0);
  EXPECT_TRUE(summary.ResultsTable.empty());
  EXPECT_EQ(summary.YAxisMin, 1);
  EXPECT_EQ(summary.YAxisMax, 10);
  EXPECT_EQ(summary.XMax, 10);
  EXPECT_EQ(summary.Slope, 0);
  EXPECT_EQ(summary.KValue, 0);
  EXPECT_EQ(summary.TimeUnitIndex, 0);
  EXPECT_EQ(summary.LevelUnitIndex, 0);
  EXPECT_EQ(summary.TimeHeader, "Time ");
  EXPECT_EQ(summary.YHeader, "Y");
  EXPECT_EQ(summary.FitYHeader, "Fit Y");
  EXPECT_EQ(summary.RecoveryHeader, "");
  EXPECT_EQ(summary.KLine, "");
  EXPECT_EQ(summary.DetailsText, "");
}

TEST_F(ResultsSummaryTest, WorkedExampleGivesEveryFieldAndLine) {
  Build();
  const model::ResultsSummary& s = session_.summary;
  EXPECT_TRUE(desktop_.Messages().empty());
  EXPECT_EQ(s.PointCount, 3);
  EXPECT_EQ(s.XMax, 1.5);
  EXPECT_EQ(s.YAxisMin, 0.1);
  EXPECT_EQ(s.YAxisMax, 10);
  EXPECT_DOUBLE_EQ(s.Slope, std::log(0.5) / 30);
  EXPECT_DOUBLE_EQ(s.Intercept, std::log(121.92));
  EXPECT_EQ(s.KValue, 9.4453e-4);
  EXPECT_EQ(s.TimeUnitIndex, model::kMinutes);
  EXPECT_EQ(s.LevelUnitIndex, model::kFeet);
  EXPECT_EQ(s.SlopeLine, "Slope: -2.31e-2");
  EXPECT_EQ(s.InterceptLine, "Intercept: 4.8");
  EXPECT_EQ(s.TimeHeader, "Time (min)");
  EXPECT_EQ(s.YHeader, "Y(ft)");
  EXPECT_EQ(s.FitYHeader, "Fit Y(ft)");
  EXPECT_EQ(s.RecoveryHeader, "Recovery:D(ft)");
  EXPECT_EQ(s.FitCriteriaHeader, "Fit Criteria");
  EXPECT_EQ(s.KLine, "Hydraulic Conductivity: 0.816 m/day");
  EXPECT_EQ(s.HLine, "H: 20 ft");
  EXPECT_EQ(s.LwLine, "Lw: 10 ft");
  EXPECT_EQ(s.LeLine, "Le: 5 ft");
  EXPECT_EQ(s.DwLine, "dw: 8 in");
  EXPECT_EQ(s.RwLine, "rw: 4.0 in");
  EXPECT_EQ(s.DcLine, "dc: 2 in");
  EXPECT_EQ(s.RcLine, "rc: 1.0 in");
  EXPECT_EQ(s.PorosityLine, "Drained Filter Pack Porosity (%): 0");
  EXPECT_EQ(s.ReLine, "Effective Radius (re): 1.0 in");
  EXPECT_EQ(s.LeRwLine, "Le/rw: 15.0");
  EXPECT_EQ(s.ALine, "A: 2.0");
  EXPECT_EQ(s.BLine, "B: 0.269");
  EXPECT_EQ(s.CLine, "C: 1.26");
  EXPECT_EQ(s.LnReRwLine, "Ln(Re/rw): 1.93");
  EXPECT_EQ(s.SlugTestTypeLine, "Slug Test Type: Rising head ");
  EXPECT_EQ(s.RecoveryDataTypeLine, "Recovery Data Type: D: Depth to Groundwater ");
  EXPECT_EQ(s.StaticWaterLevelLine, "Static Water Level: 10 ft");
  EXPECT_EQ(s.DetailsText, kWorkedExampleDetails);

  const char* const fitted[] = {"2.0", "1.0", "0.5"};
  const char* const levels[] = {"12", "11", "10.5"};
  ASSERT_EQ(s.ResultsTable.size(), 3u);
  for (std::size_t i = 0; i < 3; ++i) {
    const model::ResultsTableRow& row = s.ResultsTable[i];
    const model::RecoveryPoint& point = session_.analysis.recovery.points[i];
    EXPECT_EQ(row.TimeText, point.time_text);
    EXPECT_EQ(row.TimeValue, point.time);
    EXPECT_EQ(row.TimeSec, point.time_seconds);
    EXPECT_EQ(row.LevelText, levels[i]);
    EXPECT_EQ(row.YText, point.y_text);
    EXPECT_EQ(row.YValue, point.y);
    EXPECT_EQ(row.Weight, 1);
    EXPECT_EQ(row.FitCriterion, "Use");
    EXPECT_NEAR(row.FitYcm, point.y * 30.48, 1e-9);
    EXPECT_EQ(row.FitYText, fitted[i]);
  }
}

TEST_F(ResultsSummaryTest, IgnoredAndNonPositiveRowsStayInTheTableWithTheirFit) {
  auto& points = session_.analysis.recovery.points;
  points[1].weight = 0;
  points.push_back({.time_text = "2", .time = 2, .time_seconds = 120, .reading_text = "10",
                    .weight = 0, .y_text = "0", .y = 0});
  Build();
  const auto& table = session_.summary.ResultsTable;
  ASSERT_EQ(session_.summary.PointCount, 4);
  EXPECT_EQ(table[1].FitCriterion, "Ignore");
  EXPECT_EQ(table[1].FitYText, "1.0");
  EXPECT_EQ(table[3].FitCriterion, "Ignore");
  EXPECT_EQ(table[3].YText, "0");
  EXPECT_EQ(table[3].FitYText, "0.25");
}

TEST_F(ResultsSummaryTest, FittedLnAtOrBelowMinusThirtyGivesZero) {
  session_.analysis.fit = {.slope = 0, .intercept = -30};
  Build();
  for (const model::ResultsTableRow& row : session_.summary.ResultsTable) {
    EXPECT_EQ(row.FitYcm, 0);
    EXPECT_EQ(row.FitYText, "0.00e+0");
  }
  session_.analysis.fit = {.slope = 0, .intercept = -29.9};
  Build();
  EXPECT_GT(session_.summary.ResultsTable[0].FitYcm, 0);
}

TEST_F(ResultsSummaryTest, ChangeInHeadHasNoStaticWaterLevel) {
  model::SelectChoice(session_, desktop_, ChoiceKey::HEADMEASMETHOD, model::kChangeInHead);
  model::SelectChoice(session_, desktop_, ChoiceKey::SLUGTESTTYPE, model::kFallingHead);
  Build();
  const model::ResultsSummary& s = session_.summary;
  EXPECT_EQ(s.RecoveryHeader, "Recovery:Y(ft)");
  EXPECT_EQ(s.SlugTestTypeLine, "Slug Test Type: Falling head ");
  EXPECT_EQ(s.RecoveryDataTypeLine, "Recovery Data Type: Y: Change in Head ");
  EXPECT_EQ(s.StaticWaterLevelLine, "Static Water Level: Not Applicable");
  EXPECT_TRUE(s.DetailsText.ends_with("\r\n  Static Water Level: Not Applicable\r\n"));
}

TEST_F(ResultsSummaryTest, RecoveryHeaderNeedsBothSelections) {
  session_.record.Choice(ChoiceKey::WATERUNITS) = model::kNoSelection;
  Build();
  EXPECT_EQ(session_.summary.RecoveryHeader, "");
  EXPECT_EQ(session_.summary.YHeader, "Y(ft)");
}

TEST_F(ResultsSummaryTest, SnapshotIgnoresLaterChangesOfTheKUnits) {
  Build();
  model::SelectChoice(session_, desktop_, ChoiceKey::KLENGTHUNITS, model::kCentimetres);
  model::SelectChoice(session_, desktop_, ChoiceKey::KTIMEUNITS, model::kSeconds);
  EXPECT_EQ(session_.summary.KLine, "Hydraulic Conductivity: 0.816 m/day");
  EXPECT_EQ(session_.summary.DetailsText, kWorkedExampleDetails);
}

TEST_F(ResultsSummaryTest, IdentificationInTheDetailsIsTrimmed) {
  session_.record.Text(TextKey::WELLLABEL) = "  MW-3 ";
  session_.record.Text(TextKey::TESTDATE) = " 5/6/2024";
  Build();
  EXPECT_NE(session_.summary.DetailsText.find("\r\n  Monitoring Well: MW-3\r\n"
                                              "  Test Date: 5/6/2024\r\n \r\nWELL GEOMETRY\r\n"),
            std::string::npos);
}

TEST_F(ResultsSummaryTest, FaultEndsTheBuildingAndKeepsLaterFieldsCleared) {
  // The fitted Y of the last row overflows.
  session_.analysis.fit.slope = 10;
  Build();
  ASSERT_EQ(desktop_.Messages().size(), 1u);
  EXPECT_EQ(desktop_.Messages()[0].text, "6 Overflow");
  const model::ResultsSummary& s = session_.summary;
  EXPECT_EQ(s.PointCount, 3);
  EXPECT_EQ(s.SlopeLine, "Slope: 10.0");
  EXPECT_EQ(s.TimeHeader, "Time (min)");
  EXPECT_EQ(s.RecoveryHeader, "Recovery:D(ft)");
  EXPECT_EQ(s.ResultsTable[0].FitYText, "");
  EXPECT_EQ(s.FitCriteriaHeader, "");
  EXPECT_EQ(s.ResultsTable[0].FitCriterion, "");
  EXPECT_EQ(s.KLine, "");
  EXPECT_EQ(s.HLine, "");
  EXPECT_EQ(s.DetailsText, "");
}

TEST_F(ResultsSummaryTest, FaultInTheConductivityLineStopsBeforeTheGeometry) {
  session_.record.Choice(ChoiceKey::KLENGTHUNITS) = model::kNoSelection;
  Build();
  ASSERT_EQ(desktop_.Messages().size(), 1u);
  EXPECT_EQ(desktop_.Messages()[0].text, "9 Subscript out of range");
  EXPECT_EQ(session_.summary.ResultsTable[2].FitCriterion, "Use");
  EXPECT_EQ(session_.summary.KLine, "");
  EXPECT_EQ(session_.summary.HLine, "");
}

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
  session_.details_grid.SetRows(8);
  session_.details_grid.SetCell(0, 1, "Y (ft)");
  Build();
  FillDetailsWindow(session_);
  const toolkit::TextGrid& grid = session_.details_grid;
  EXPECT_EQ(session_.details_text, kWorkedExampleDetails);
  ASSERT_EQ(grid.Rows(), 4);
  EXPECT_EQ(grid.Cell(0, 1), "Y (ft)");
  const char* const expected[3][3] = {{"0.5", "2", "2.0"}, {"1", "1", "1.0"}, {"1.5", "0.5", "0.5"}};
  for (int row = 1; row <= 3; ++row) {
    for (int column = 0; column < 3; ++column) {
      EXPECT_EQ(grid.Cell(row, column), expected[row - 1][column]) << row << "," << column;
    }
  }
}

TEST_F(ResultsSummaryTest, DetailsWindowOfAClearedSummaryKeepsOnlyTheHeader) {
  session_.details_grid.SetRows(5);
  FillDetailsWindow(session_);
  EXPECT_EQ(session_.details_grid.Rows(), 1);
  EXPECT_EQ(session_.details_text, "");
}

}  // namespace
}  // namespace quenzo::output
