/*
 * Draws the results plot by one shared routine, either onto the caller's canvas or onto one that
 * discards what it gets. The frame follows from the canvas size; the plot body goes in first, then
 * the axis titles, then the fitted line, whose result becomes the answer. A fault on the way
 * leaves out the steps after it.
 */
#include "output/plot_the_results.h"

#include <string>

#include "model/session.h"
#include "output/semi_log_plot.h"
#include "output/unit_headings.h"
#include "toolkit/discarding_canvas.h"

namespace quenzo::output {
namespace {

constexpr float kLeftMargin = 1250;
constexpr float kRightMargin = 750;
constexpr float kTopMargin = 1000;
constexpr float kBottomMargin = 1000;
constexpr float kPointRadius = 50;
constexpr float kLevelTitleLeft = 100;

PlotFrame ScreenFrame(const toolkit::Canvas& canvas) {
  // The margins are fixed, so only the plot area grows with the canvas: a width of 8000 gives a
  // frame from 1250 to 7250.
  return {.left = kLeftMargin,
          .right = static_cast<float>(canvas.InnerWidth()) - kRightMargin,
          .top = kTopMargin,
          .bottom = static_cast<float>(canvas.InnerHeight()) - kBottomMargin,
          .point_radius = kPointRadius};
}

void DrawAxisTitles(toolkit::Canvas& canvas, const PlotFrame& frame,
                    const model::ResultsSummary& summary) {
  const std::string time_title = TimeHeading(summary.time_unit);
  const double time_height = canvas.TextHeight(time_title);
  canvas.Text(frame.left + (frame.right - frame.left) / 2 - canvas.TextWidth(time_title) / 2,
              frame.bottom + kLabelGap + 1.25 * time_height, time_title);

  const std::string level_title = LevelHeading("Y", summary.level_unit);
  const double level_height = canvas.TextHeight(level_title);
  // The title's top lies 1.6 text heights above the middle of the frame: with a frame from 1000 to
  // 6000 and a height of 200, at 3180.
  canvas.Text(kLevelTitleLeft,
              (frame.top + frame.bottom) / 2 - level_height / 2 - 1.1 * level_height,
              level_title);
}

bool Plot(const model::ResultsSummary& summary, toolkit::Canvas& canvas, PlotPoints points) {
  canvas.Clear();
  const PlotFrame frame = ScreenFrame(canvas);
  DrawPlotBody(canvas, frame, summary, points);
  DrawAxisTitles(canvas, frame, summary);
  return DrawFittedLine(canvas, frame, summary);
}

}  // namespace

bool PlotTheResults(const model::ResultsSummary& summary, toolkit::Canvas& canvas) {
  return Plot(summary, canvas, PlotPoints::kDrawn);
}

bool PlotWouldDrawTheFittedLine(const model::ResultsSummary& summary) {
  toolkit::DiscardingCanvas canvas(model::kPlotDefaultWidth, model::kPlotDefaultHeight);
  return Plot(summary, canvas, PlotPoints::kMappedOnly);
}

}  // namespace quenzo::output
