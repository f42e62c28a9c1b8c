/*
 * Checks the semi-logarithmic recovery plot by drawing it on a canvas that records its commands
 * and comparing their positions, colours and order. The fixture fills a session with the worked
 * example and builds its summary; tests then change the summary or the points, call Plot, and pick
 * out lines, circles and texts with the Select helpers. Expected positions come from XOf and YOf,
 * which state the axis mapping independently of the drawing code. Later tests cover scaling to
 * another surface, faults raised midway, and the agreement of PlotWouldDrawTheFittedLine with the
 * drawing itself.
 */
#include "output/plot_the_results.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "model/fault.h"
#include "model/session.h"
#include "output/analysed_run.h"
#include "output/build_results_summary.h"
#include "toolkit/headless_desktop.h"
#include "toolkit/recording_canvas.h"

namespace quenzo::output {
namespace {

using toolkit::DrawCommand;
using Kind = toolkit::DrawCommand::Kind;

// A 7200 × 6000 surface puts the plot area at x 1250 to 6450 and y 1000 to
// 5000. The worked example's axes run from 0 to 1.5 min and 0.1 to 10 ft.
constexpr double kLeft = 1250, kRight = 6450, kTop = 1000, kBottom = 5000;
// The text measures that the expected label positions assume of the recording canvas: a text of
// four characters is 400 wide.
constexpr double kCharacterWidth = 100, kLineHeight = 195;

// Linear in time: 0 min falls on 1250, 0.5 min on 2983.33 and 1.5 min on 6450.
double XOf(double minutes) { return kLeft + (kRight - kLeft) * minutes / 1.5; }
// Logarithmic over the two decades from 0.1 to 10 ft, with y growing downwards: 0.1 ft lies at
// 5000, 1 ft at 3000 and 10 ft at 1000.
double YOf(double feet) { return kBottom - (kBottom - kTop) * (std::log10(feet) + 1) / 2; }

class PlotTheResultsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    testing::FillAnalysedRun(session_, desktop_);
    BuildResultsSummary(session_);
  }

  bool Plot() { return PlotTheResults(summary_, canvas_); }
  // The results table's rows after a change of the run's points.
  void ChangePoints(const std::function<void(model::RecoveryTable&)>& change) {
    change(session_.analysis.recovery);
    // The plot is drawn from the summary, so the changed table has to be taken over into it; a
    // change of the analysis alone would not reach the drawing.
    summary_.results_table.Take(session_.analysis.recovery);
  }

  // Keeps the order of drawing, which lets the tests address grid lines and points by index.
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
      // The default colour sets the level grid and its ticks apart from coloured lines.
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
  // Finds the first text that matches exactly. The pointer leads into the canvas's own list of
  // commands, so it must not be used after another Plot.
  const DrawCommand* TextOf(const std::string& text) const {
    for (const DrawCommand& command : canvas_.Commands()) {
      if (command.kind == Kind::kText && command.text == text) return &command;
    }
    return nullptr;
  }

  model::Session session_;
  // Refers into session_, which is declared above it and therefore exists first; a change through
  // summary_ is a change of the session.
  model::ResultsSummary& summary_ = session_.summary;
  toolkit::HeadlessDesktop desktop_;
  toolkit::RecordingCanvas canvas_{7200, 6000};
};

TEST_F(PlotTheResultsTest, ClearsTheSurfaceFirstAndDrawsTheLineLast) {
  // A stray line from before the plot, which must be gone: the first command recorded afterwards
  // is the clear.
  canvas_.Line(1, 2, 3, 4);
  EXPECT_TRUE(Plot());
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
    // The width of 5200 divided by five intervals gives 1040, so the line for 0.30 min stands at
    // 2290.
    const double x = kLeft + i * 1040.0;
    EXPECT_DOUBLE_EQ(lines[i].x1, x);
    EXPECT_DOUBLE_EQ(lines[i].y1, kTop);
    EXPECT_DOUBLE_EQ(lines[i].y2, kBottom + 75);
    EXPECT_TRUE(lines[i].default_colour);
    const DrawCommand* label = TextOf(labels[i]);
    ASSERT_NE(label, nullptr) << labels[i];
    // Half the width of a four-character label is 200, which centres it under its line.
    EXPECT_DOUBLE_EQ(label->x1, x - 4 * kCharacterWidth / 2);
    EXPECT_DOUBLE_EQ(label->y1, kBottom + 85);
  }
}

TEST_F(PlotTheResultsTest, DecadeLinesAndLabelsForYBetweenFiveHundredthsAndEight) {
  ChangePoints([](model::RecoveryTable& table) {
    table.points[0].y = 8;
    table.points[2].y = 0.05;
  });
  // The axis limits are fields of the summary and not of the table, so they are set apart from the
  // points: three decades, from 0.01 to 10.
  summary_.y_axis_min = 0.01;
  summary_.y_axis_max = 10;
  Plot();
  // YOf is made for two decades from 0.1; here log10 runs from −2 to 1, hence the shift by 2 and
  // the division by 3.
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
      // Nine lines a decade, starting at j = 2: index 9 is decade 1 with j = 2, which is 0.2. With
      // j = 10 the line is the start of the next decade, so index 8 is 0.1.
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
    // Labels end 85 left of the axis whatever their length: "0.01" starts at 1250 − 85 − 400 =
    // 765.
    EXPECT_DOUBLE_EQ(label->x1, kLeft - 85 - std::string(labels[i]).size() * kCharacterWidth);
    EXPECT_NEAR(label->y1, y - kLineHeight / 2, 1e-6);
  }
  // The top decade line, for 10, coincides with the upper edge of the plot area.
  EXPECT_NEAR(ticks[3].y1, kTop, 1e-6);
}

TEST_F(PlotTheResultsTest, UsedPointsRedIgnoredBlueAndNonPositiveSkipped) {
  ChangePoints([](model::RecoveryTable& table) {
    // Zero and negative levels have no logarithm, so these two points must leave no circle. Their
    // weight of 0 alone would not hide them, as the second point, also 0, is still drawn in blue.
    table.points.push_back({.time = 1.2, .y = 0});
    table.points.push_back({.time = 1.4, .y = -0.5});
    table.weights = {1, 0, 1, 0, 0};
  });
  Plot();
  const std::vector<DrawCommand> circles = Circles();
  ASSERT_EQ(circles.size(), 3u);
  const double times[] = {0.5, 1, 1.5};
  const double ys[] = {2, 1, 0.5};
  const toolkit::Colour colours[] = {toolkit::kRed, toolkit::kBlue, toolkit::kRed};
  for (std::size_t i = 0; i < 3; ++i) {
    EXPECT_NEAR(circles[i].x1, XOf(times[i]), 1e-6);
    EXPECT_NEAR(circles[i].y1, YOf(ys[i]), 1e-6);
    // A circle's x2 holds its radius.
    EXPECT_EQ(circles[i].x2, 50);
    EXPECT_EQ(circles[i].colour, colours[i]);
  }
}

TEST_F(PlotTheResultsTest, AxisTitlesBelowTheTimeAxisAndLeftOfTheYAxis) {
  Plot();
  const DrawCommand* time_title = TextOf("Time (min)");
  ASSERT_NE(time_title, nullptr);
  // 2600 is half the width of the plot area and the title has ten characters, so it starts at
  // 3350.
  EXPECT_DOUBLE_EQ(time_title->x1, kLeft + 2600 - 10 * kCharacterWidth / 2);
  EXPECT_DOUBLE_EQ(time_title->y1, kBottom + 85 + 1.25 * kLineHeight);
  const DrawCommand* level_title = TextOf("Y(ft)");
  ASSERT_NE(level_title, nullptr);
  EXPECT_DOUBLE_EQ(level_title->x1, 100);
  // 3000 is the middle of the axis. Half a line centres the title there and a further 1.1 lines
  // lift it, to 2688.
  EXPECT_DOUBLE_EQ(level_title->y1, 3000 - kLineHeight / 2 - 1.1 * kLineHeight);
}

// One fitted line and where it must start and end. The fit is given in seconds and centimetres, as
// the summary holds it, while the ends are in the minutes and feet of the axes, so the conversion
// is tested along with the clipping.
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
  // Only the fit is replaced; points and axes stay those of the worked example, so XOf and YOf
  // still hold.
  summary_.slope = c.slope;
  summary_.intercept = c.intercept;
  Plot();
  const std::vector<DrawCommand> lines = RedLines();
  ASSERT_EQ(lines.size(), 1u);
  // In the top case 40 ft halves to 20 at 0.5 min and 10 at 1 min, where the line enters. In the
  // bottom case 4 ft has to fall by a factor of 40, which takes log2(40) = 5.32 halvings of 0.1
  // min, so it leaves at 0.532 min.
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

TEST_F(PlotTheResultsTest, SlopeNotNegativeLeavesOnlyTheLineOut) {
  // A level line counts as not falling, so 0 is refused as well as a rising slope.
  for (double slope : {0.0, 0.01}) {
    summary_.slope = slope;
    EXPECT_FALSE(Plot());
    EXPECT_TRUE(RedLines().empty());
    // Still three in the second round, since each Plot clears what the one before drew.
    EXPECT_EQ(Circles().size(), 3u);
    EXPECT_NE(TextOf("Time (min)"), nullptr);
    EXPECT_NE(TextOf("Y(ft)"), nullptr);
  }
}

// Where a command lies in the plot area of its surface: 0 to 1 from the
// vertical axis to the right edge and from the time axis to the top.
struct AreaPosition {
  double across, up;
};
AreaPosition InArea(double x, double y, const toolkit::Canvas& canvas) {
  // The margins at the right and the bottom are fixed: 7200 − 750 = 6450 and 6000 − 1000 = 5000.
  // On the large surface the edges lie at 13650 and 8000, while the left and top edges stay put.
  const double right = canvas.InnerWidth() - 750, bottom = canvas.InnerHeight() - 1000;
  return {(x - kLeft) / (right - kLeft), (bottom - y) / (bottom - kTop)};
}

TEST_F(PlotTheResultsTest, DrawnAgainAndAtAnotherSizeTheSameCommandsScaled) {
  // One ignored point makes sure that both point colours take part in the comparison.
  ChangePoints([](model::RecoveryTable& table) { table.weights[1] = 0; });
  Plot();
  const std::vector<DrawCommand> first = canvas_.Commands();
  Plot();
  EXPECT_EQ(canvas_.Commands().size(), first.size()) << "a repaint starts from a clear surface";
  toolkit::RecordingCanvas large(14400, 9000);
  PlotTheResults(summary_, large);
  ASSERT_EQ(large.Commands().size(), first.size());

  for (std::size_t i = 0; i < first.size(); ++i) {
    const DrawCommand& small = first[i];
    const DrawCommand& big = large.Commands()[i];
    ASSERT_EQ(big.kind, small.kind) << i;
    EXPECT_EQ(big.colour, small.colour) << i;
    EXPECT_EQ(big.text, small.text) << i;
    const DrawCommand& again = canvas_.Commands()[i];
    EXPECT_TRUE(again.kind == small.kind && again.x1 == small.x1 && again.y1 == small.y1 &&
                again.x2 == small.x2 && again.y2 == small.y2 && again.text == small.text)
        << "drawn again, command " << i << " differs";
    // Labels keep fixed distances and character sizes, so their share of the area changes with the
    // surface; for them kind, colour and text are all that is compared.
    if (small.kind == Kind::kText || small.kind == Kind::kClear) continue;
    const AreaPosition small_start = InArea(small.x1, small.y1, canvas_);
    const AreaPosition big_start = InArea(big.x1, big.y1, large);
    if (small.kind == Kind::kCircle) {
      // The points and the fitted line follow the plot area exactly.
      EXPECT_NEAR(big_start.across, small_start.across, 1e-9) << "point " << i;
      EXPECT_NEAR(big_start.up, small_start.up, 1e-9) << "point " << i;
      EXPECT_EQ(big.x2, small.x2) << "the same radius";
    } else if (!small.default_colour) {
      // Circles were dealt with above, so a coloured command that is left is the fitted line, and
      // both its ends must scale.
      const AreaPosition small_end = InArea(small.x2, small.y2, canvas_);
      const AreaPosition big_end = InArea(big.x2, big.y2, large);
      EXPECT_NEAR(big_start.across, small_start.across, 1e-9) << "fitted line";
      EXPECT_NEAR(big_start.up, small_start.up, 1e-9) << "fitted line";
      EXPECT_NEAR(big_end.across, small_end.across, 1e-9) << "fitted line";
      EXPECT_NEAR(big_end.up, small_end.up, 1e-9) << "fitted line";
    } else if (small.x1 == small.x2) {
      // Only the position across is compared: the tick reaches a fixed 75 below the area, which is
      // a different share of each height.
      EXPECT_NEAR(big_start.across, small_start.across, 1e-9) << "time grid line " << i;
    } else {
      // Likewise only the height counts, because ticks start a fixed 75 left of the axis.
      EXPECT_NEAR(big_start.up, small_start.up, 1e-9) << "level grid line " << i;
    }
  }
}

// One damaged summary, the fault it must raise, and whether the drawing got as far as the level
// axis before that.
struct FaultCase {
  const char* name;
  void (*change)(model::ResultsSummary&);
  model::FaultCode fault;
  bool drew_level_labels;
};

class PlotFaultTest : public PlotTheResultsTest, public ::testing::WithParamInterface<FaultCase> {};

// A fault ends the drawing where it happened and what was drawn stays; the
// caller reports it.
TEST_P(PlotFaultTest, StopsTheDrawingAndKeepsWhatWasDrawn) {
  GetParam().change(summary_);
  try {
    Plot();
    FAIL() << "no fault";
  } catch (const model::Fault& fault) {
    EXPECT_EQ(fault.code(), GetParam().fault);
  }
  // The time grid is drawn before anything that fails here, so its six lines are present in both
  // cases.
  EXPECT_EQ(VerticalLines().size(), 6u);
  EXPECT_NE(TextOf("0.00"), nullptr);
  EXPECT_EQ(TextOf("0.1") != nullptr, GetParam().drew_level_labels);
  EXPECT_EQ(HorizontalLines().empty(), !GetParam().drew_level_labels);
  // Both faults come no later than the first point, so no circle has been drawn.
  EXPECT_TRUE(Circles().empty());
}

// A lower limit of 0 has no logarithm and fails before the first level line. A time range of 0
// fails only when a point's time is divided by it, after the level axis has been drawn.
INSTANTIATE_TEST_SUITE_P(
    Cases, PlotFaultTest,
    ::testing::Values(
        FaultCase{"NoLevelAxis", [](model::ResultsSummary& s) { s.y_axis_min = 0; },
                  model::FaultCode::kInvalidArgument, false},
        FaultCase{"ZeroTimeRange", [](model::ResultsSummary& s) { s.x_max = 0; },
                  model::FaultCode::kDivisionByZero, true}),
    [](const auto& info) { return std::string(info.param.name); });

// How a plotting call ended: its result, or the code of the fault it raised.
std::string Ending(const std::function<bool()>& plot) {
  // Turning result and fault into one text lets two calls be compared with a single check, and
  // lets a failure print what happened.
  try {
    return plot() ? "line" : "no line";
  } catch (const model::Fault& fault) {
    return "fault " + std::to_string(fault.number());
  }
}

struct OutcomeCase {
  const char* name;
  // Changes the summary, or the points through the helper given.
  void (*change)(model::ResultsSummary&, model::RecoveryTable&);
  // Either "line", "no line" or "fault" with its number, in the form Ending gives.
  const char* ending;
};

class PlotOutcomeTest : public PlotTheResultsTest,
                        public ::testing::WithParamInterface<OutcomeCase> {};

// Compute K/Plot learns from PlotWouldDrawTheFittedLine whether its box is
// due without drawing the points; it must end exactly as the drawing does,
// with the same fault where a point cannot be drawn.
TEST_P(PlotOutcomeTest, EndsAsTheDrawingAtTheDefaultSizeEnds) {
  model::ResultsSummary& summary = summary_;
  ChangePoints([&](model::RecoveryTable& table) { GetParam().change(summary, table); });
  // PlotWouldDrawTheFittedLine takes no canvas, so the drawing it is measured against is made at
  // the default size.
  toolkit::RecordingCanvas drawn(model::kPlotDefaultWidth, model::kPlotDefaultHeight);
  const std::string drawing = Ending([&] { return PlotTheResults(summary_, drawn); });
  EXPECT_EQ(drawing, GetParam().ending);
  // Compared with the outcome of the drawing and not with the table again, so the two functions
  // are tied directly to each other.
  EXPECT_EQ(Ending([&] { return PlotWouldDrawTheFittedLine(summary_); }), drawing);
}

// Copies of the worked example's points, so many that they are mapped in
// several blocks.
void ManyPoints(model::RecoveryTable& table) {
  // A copy by value, taken before the list grows: a vector must not be given a range of its own
  // elements to insert. The weights are copied for the same reason.
  const model::RecoveryPoints::Points one = table.points.Edit();
  model::RecoveryPoints::Points& points = table.points.Edit();
  const auto weights = table.weights;
  // Starts at 1 because the list already holds the first copy; the three points become 300,000,
  // with as many weights.
  for (int copy = 1; copy < 100'000; ++copy) {
    points.insert(points.end(), one.begin(), one.end());
    table.weights.insert(table.weights.end(), weights.begin(), weights.end());
  }
}

// Stands for a level or time that cannot be mapped; the cases below expect it to end in fault 6,
// an overflow.
constexpr double kInfinity = HUGE_VAL;

INSTANTIATE_TEST_SUITE_P(
    Cases, PlotOutcomeTest,
    ::testing::Values(
        OutcomeCase{"Drawn", [](model::ResultsSummary&, model::RecoveryTable&) {}, "line"},
        OutcomeCase{"SlopeNotNegative",
                    [](model::ResultsSummary& s, model::RecoveryTable&) { s.slope = 0; },
                    "no line"},
        OutcomeCase{"NoLevelAxis",
                    [](model::ResultsSummary& s, model::RecoveryTable&) { s.y_axis_min = 0; },
                    "fault 5"},
        OutcomeCase{"ZeroTimeRangeAtTheFirstPoint",
                    [](model::ResultsSummary& s, model::RecoveryTable&) { s.x_max = 0; },
                    "fault 11"},
        // At one point both its level and, by the time range, its time fail:
        // the level is mapped first.
        OutcomeCase{"LevelBeforeTime",
                    [](model::ResultsSummary& s, model::RecoveryTable& t) {
                      // The zero range would give fault 11, so the expected 6 shows that the level
                      // of this same point was looked at before its time.
                      s.x_max = 0;
                      t.points[0].y = kInfinity;
                    },
                    "fault 6"},
        // The time range fails at the first point, before a later one's level.
        OutcomeCase{"FirstPointFirst",
                    [](model::ResultsSummary& s, model::RecoveryTable& t) {
                      // Here the unmappable level is on the third point, and the first point's
                      // time already fails with 11. Mapping all levels before all times would
                      // wrongly give 6.
                      s.x_max = 0;
                      t.points[2].y = kInfinity;
                    },
                    "fault 11"},
        OutcomeCase{"ManyPointsDrawn",
                    [](model::ResultsSummary&, model::RecoveryTable& t) { ManyPoints(t); },
                    "line"},
        OutcomeCase{"ManyPointsTheLastTimeFails",
                    [](model::ResultsSummary&, model::RecoveryTable& t) {
                      ManyPoints(t);
                      // The very last of 300,000 points fails, so stopping after the first blocks
                      // would miss it.
                      t.points.back().time = kInfinity;
                    },
                    "fault 6"},
        OutcomeCase{"ManyPointsNoneDrawable",
                    [](model::ResultsSummary&, model::RecoveryTable& t) {
                      ManyPoints(t);
                      // No point has a logarithm, so no circle is drawn, yet the line is: it
                      // depends on the slope and the axes, not on the points.
                      for (model::RecoveryPoint& point : t.points) point.y = 0;
                    },
                    "line"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace quenzo::output
