#include "output/plot_the_results.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "output/analysed_run.h"
#include "toolkit/headless_desktop.h"
#include "toolkit/recording_canvas.h"

namespace quenzo::output {
namespace {

using toolkit::DrawCommand;
using Kind = toolkit::DrawCommand::Kind;

// A 7200 × 6000 surface puts the plot area at x 1250 to 6450 and y 1000 to
// 5000. The worked example's axes run from 0 to 1.5 min and 0.1 to 10 ft.
constexpr double kLeft = 1250, kRight = 6450, kTop = 1000, kBottom = 5000;
constexpr double kCharacterWidth = 100, kLineHeight = 195;

double XOf(double minutes) { return kLeft + (kRight - kLeft) * minutes / 1.5; }
double YOf(double feet) { return kBottom - (kBottom - kTop) * (std::log10(feet) + 1) / 2; }

class PlotTheResultsTest : public ::testing::Test {
 protected:
  void SetUp() override { testing::FillAnalysedRun(session_, desktop_); }

  bool Plot() { return PlotTheResults(session_, canvas_, desktop_); }

  std::vector<DrawCommand> Select(const std::function<bool(const DrawCommand&)>& keep) const {
    std::vector<DrawCommand> selected;
    for (const DrawCommand& command : canvas_.Commands()) {
      if (keep(command)) selected.push_back(command);
    }
    return selected;
  }
  std::vector<DrawCommand> VerticalLines() const {
    return Select([](const DrawCommand& c) { return c.kind == Kind::kLine && c.x1 == c.x2; });
  }
  std::vector<DrawCommand> HorizontalLines() const {
    return Select([](const DrawCommand& c) {
      return c.kind == Kind::kLine && c.y1 == c.y2 && c.default_colour;
    });
  }
  std::vector<DrawCommand> RedLines() const {
    return Select([](const DrawCommand& c) {
      return c.kind == Kind::kLine && !c.default_colour && c.colour == toolkit::kRed;
    });
  }
  std::vector<DrawCommand> Circles() const {
    return Select([](const DrawCommand& c) { return c.kind == Kind::kCircle; });
  }
  const DrawCommand* TextOf(const std::string& text) const {
    for (const DrawCommand& command : canvas_.Commands()) {
      if (command.kind == Kind::kText && command.text == text) return &command;
    }
    return nullptr;
  }

  model::Session session_;
  toolkit::HeadlessDesktop desktop_;
  toolkit::RecordingCanvas canvas_{7200, 6000};
};

TEST_F(PlotTheResultsTest, ClearsTheSurfaceFirstAndDrawsTheLineLast) {
  canvas_.Line(1, 2, 3, 4);
  EXPECT_FALSE(Plot());
  EXPECT_TRUE(desktop_.Messages().empty());
  ASSERT_FALSE(canvas_.Commands().empty());
  EXPECT_EQ(canvas_.Commands().front().kind, Kind::kClear);
  EXPECT_EQ(canvas_.Commands().back().colour, toolkit::kRed);
  EXPECT_EQ(canvas_.Commands().back().kind, Kind::kLine);
}

TEST_F(PlotTheResultsTest, SixTimeGridLinesWithTickAndCentredLabels) {
  Plot();
  const std::vector<DrawCommand> lines = VerticalLines();
  const char* const labels[] = {"0.00", "0.30", "0.60", "0.90", "1.20", "1.50"};
  ASSERT_EQ(lines.size(), 6u);
  for (int i = 0; i <= 5; ++i) {
    const double x = kLeft + i * 1040.0;
    EXPECT_DOUBLE_EQ(lines[i].x1, x);
    EXPECT_DOUBLE_EQ(lines[i].y1, kTop);
    EXPECT_DOUBLE_EQ(lines[i].y2, kBottom + 75);
    EXPECT_TRUE(lines[i].default_colour);
    const DrawCommand* label = TextOf(labels[i]);
    ASSERT_NE(label, nullptr) << labels[i];
    EXPECT_DOUBLE_EQ(label->x1, x - 4 * kCharacterWidth / 2);
    EXPECT_DOUBLE_EQ(label->y1, kBottom + 85);
  }
}

TEST_F(PlotTheResultsTest, DecadeLinesAndLabelsForYBetweenFiveHundredthsAndEight) {
  auto& recovery = session_.analysis.recovery;
  recovery.points[0].y = 8;
  recovery.points[2].y = 0.05;
  recovery.plot_ranges.y_axis_min = 0.01;
  recovery.plot_ranges.y_axis_max = 10;
  Plot();
  auto y_of = [](double v) { return kBottom - (kBottom - kTop) * (std::log10(v) + 2) / 3; };

  std::vector<DrawCommand> grid;
  std::vector<DrawCommand> ticks;
  for (const DrawCommand& line : HorizontalLines()) {
    EXPECT_DOUBLE_EQ(line.x2, kRight);
    (line.x1 == kLeft ? grid : ticks).push_back(line);
  }
  // Eight minor lines and the decade line in each of three decades.
  ASSERT_EQ(grid.size(), 27u);
  for (int decade = 0; decade < 3; ++decade) {
    for (int j = 2; j <= 10; ++j) {
      EXPECT_NEAR(grid[decade * 9 + j - 2].y1, y_of(j * std::pow(10.0, decade - 2)), 1e-6);
    }
  }
  // The bottom line and each decade line reach 75 twips left of the axis.
  const char* const labels[] = {"0.01", "0.1", "1", "10"};
  ASSERT_EQ(ticks.size(), 4u);
  for (int i = 0; i < 4; ++i) {
    const double y = y_of(std::pow(10.0, i - 2));
    EXPECT_DOUBLE_EQ(ticks[i].x1, kLeft - 75);
    EXPECT_NEAR(ticks[i].y1, y, 1e-6);
    const DrawCommand* label = TextOf(labels[i]);
    ASSERT_NE(label, nullptr) << labels[i];
    EXPECT_DOUBLE_EQ(label->x1, kLeft - 85 - std::string(labels[i]).size() * kCharacterWidth);
    EXPECT_NEAR(label->y1, y - kLineHeight / 2, 1e-6);
  }
  EXPECT_NEAR(ticks[3].y1, kTop, 1e-6);
}

TEST_F(PlotTheResultsTest, UsedPointsRedIgnoredBlueAndNonPositiveSkipped) {
  auto& points = session_.analysis.recovery.points;
  points[1].weight = 0;
  points.push_back({.time = 1.2, .weight = 0, .y = 0});
  points.push_back({.time = 1.4, .weight = 0, .y = -0.5});
  Plot();
  const std::vector<DrawCommand> circles = Circles();
  ASSERT_EQ(circles.size(), 3u);
  const double times[] = {0.5, 1, 1.5};
  const double ys[] = {2, 1, 0.5};
  const toolkit::Colour colours[] = {toolkit::kRed, toolkit::kBlue, toolkit::kRed};
  for (std::size_t i = 0; i < 3; ++i) {
    EXPECT_NEAR(circles[i].x1, XOf(times[i]), 1e-6);
    EXPECT_NEAR(circles[i].y1, YOf(ys[i]), 1e-6);
    EXPECT_EQ(circles[i].x2, 50);
    EXPECT_EQ(circles[i].colour, colours[i]);
  }
}

TEST_F(PlotTheResultsTest, AxisTitlesBelowTheTimeAxisAndLeftOfTheYAxis) {
  Plot();
  const DrawCommand* time_title = TextOf("Time (min)");
  ASSERT_NE(time_title, nullptr);
  EXPECT_DOUBLE_EQ(time_title->x1, kLeft + 2600 - 10 * kCharacterWidth / 2);
  EXPECT_DOUBLE_EQ(time_title->y1, kBottom + 85 + 1.25 * kLineHeight);
  const DrawCommand* level_title = TextOf("Y(ft)");
  ASSERT_NE(level_title, nullptr);
  EXPECT_DOUBLE_EQ(level_title->x1, 100);
  EXPECT_DOUBLE_EQ(level_title->y1, 3000 - kLineHeight / 2 - 1.1 * kLineHeight);
}

struct LineCase {
  const char* name;
  double slope;      // per second
  double intercept;  // ln(Y in cm)
  double start_minutes, start_feet, end_minutes, end_feet;
};

class FittedLineTest : public PlotTheResultsTest,
                       public ::testing::WithParamInterface<LineCase> {};

TEST_P(FittedLineTest, StartsAndEndsWhereTheAxesAllow) {
  const LineCase& c = GetParam();
  session_.analysis.fit.slope = c.slope;
  session_.analysis.fit.intercept = c.intercept;
  Plot();
  const std::vector<DrawCommand> lines = RedLines();
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_NEAR(lines[0].x1, XOf(c.start_minutes), 1e-6);
  EXPECT_NEAR(lines[0].y1, YOf(c.start_feet), 1e-6);
  EXPECT_NEAR(lines[0].x2, XOf(c.end_minutes), 1e-6);
  EXPECT_NEAR(lines[0].y2, YOf(c.end_feet), 1e-6);
}

// Y0 of the worked example is 121.92 cm = 4 ft, halving every 0.5 min.
INSTANTIATE_TEST_SUITE_P(
    Edges, FittedLineTest,
    ::testing::Values(
        LineCase{"LeftToRightEdge", std::log(0.5) / 30, std::log(121.92), 0, 4, 1.5, 0.5},
        // 40 ft at time 0 lies above the top: 10 ft is reached after 1 min.
        LineCase{"TopToRightEdge", std::log(0.5) / 30, std::log(30.48 * 40), 1, 10, 1.5, 5},
        // Halving every 0.1 min reaches 0.1 ft before 1.5 min.
        LineCase{"LeftToBottomEdge", std::log(0.5) / 6, std::log(121.92), 0, 4,
                 0.1 * std::log(40) / std::log(2), 0.1}),
    [](const ::testing::TestParamInfo<LineCase>& info) { return info.param.name; });

TEST_F(PlotTheResultsTest, SlopeNotNegativeShowsWeirdResultAndNoLine) {
  for (double slope : {0.0, 0.01}) {
    desktop_.ClearMessages();
    session_.analysis.fit.slope = slope;
    EXPECT_TRUE(Plot());
    ASSERT_EQ(desktop_.Messages().size(), 1u);
    EXPECT_EQ(desktop_.Messages()[0].text,
              "Slope is >=0. Invalid result. Y used for best fit is flat or increasing with "
              "time.");
    EXPECT_EQ(desktop_.Messages()[0].title, "WEIRD RESULT");
    EXPECT_EQ(desktop_.Messages()[0].buttons, toolkit::Buttons::kOk);
    EXPECT_TRUE(RedLines().empty());
    EXPECT_EQ(Circles().size(), 3u);
    EXPECT_NE(TextOf("Time (min)"), nullptr);
    EXPECT_NE(TextOf("Y(ft)"), nullptr);
  }
}

TEST_F(PlotTheResultsTest, FaultStopsTheDrawingAndKeepsWhatWasDrawn) {
  session_.analysis.recovery.plot_ranges.y_axis_min = 0;
  desktop_.SetWaitCursor(true);
  EXPECT_FALSE(Plot());
  ASSERT_EQ(desktop_.Messages().size(), 1u);
  EXPECT_EQ(desktop_.Messages()[0].text, "5 Invalid procedure call or argument");
  EXPECT_FALSE(desktop_.Waiting());
  EXPECT_EQ(VerticalLines().size(), 6u);
  EXPECT_NE(TextOf("1.50"), nullptr);
  EXPECT_TRUE(HorizontalLines().empty());
  EXPECT_TRUE(Circles().empty());
}

TEST_F(PlotTheResultsTest, ZeroTimeRangeFaultsAtThePoints) {
  session_.analysis.recovery.plot_ranges.x_max = 0;
  Plot();
  ASSERT_EQ(desktop_.Messages().size(), 1u);
  EXPECT_EQ(desktop_.Messages()[0].text, "11 Division by zero");
  EXPECT_NE(TextOf("0.1"), nullptr);
  EXPECT_TRUE(Circles().empty());
}

}  // namespace
}  // namespace quenzo::output
