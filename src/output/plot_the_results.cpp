#include "output/plot_the_results.h"

#include <string>

#include "model/common_fault.h"
#include "output/semi_log_plot.h"
#include "output/unit_headings.h"

namespace quenzo::output {
namespace {

constexpr float kLeftMargin = 1250;
constexpr float kRightMargin = 750;
constexpr float kTopMargin = 1000;
constexpr float kBottomMargin = 1000;
constexpr float kPointRadius = 50;
constexpr float kLevelTitleLeft = 100;

PlotFrame ScreenFrame(const toolkit::Canvas& canvas) {
  return {.left = kLeftMargin,
          .right = static_cast<float>(canvas.InnerWidth()) - kRightMargin,
          .top = kTopMargin,
          .bottom = static_cast<float>(canvas.InnerHeight()) - kBottomMargin,
          .point_radius = kPointRadius};
}

PlotData AnalysisPlotData(const model::AnalysisResult& analysis) {
  const model::RecoveryTable& recovery = analysis.recovery;
  PlotData data{.x_max = recovery.plot_ranges.x_max,
                .y_axis_min = recovery.plot_ranges.y_axis_min,
                .y_axis_max = recovery.plot_ranges.y_axis_max,
                .slope = analysis.fit.slope,
                .intercept = analysis.fit.intercept,
                .time_unit = recovery.time_unit,
                .level_unit = recovery.level_unit};
  data.points.reserve(recovery.points.size());
  for (const model::RecoveryPoint& point : recovery.points) {
    data.points.push_back({.time = point.time, .y = point.y, .weight = point.weight});
  }
  return data;
}

void DrawAxisTitles(toolkit::Canvas& canvas, const PlotFrame& frame, const PlotData& data) {
  const std::string time_title = TimeHeading(data.time_unit);
  const double time_height = canvas.TextHeight(time_title);
  canvas.Text(frame.left + (frame.right - frame.left) / 2 - canvas.TextWidth(time_title) / 2,
              frame.bottom + kLabelGap + 1.25 * time_height, time_title);

  const std::string level_title = LevelHeading("Y", data.level_unit);
  const double level_height = canvas.TextHeight(level_title);
  canvas.Text(kLevelTitleLeft,
              (frame.top + frame.bottom) / 2 - level_height / 2 - 1.1 * level_height,
              level_title);
}

}  // namespace

bool PlotTheResults(const model::Session& session, toolkit::Canvas& canvas,
                    toolkit::Desktop& desktop) {
  try {
    canvas.Clear();
    const PlotFrame frame = ScreenFrame(canvas);
    const PlotData data = AnalysisPlotData(session.analysis);
    DrawPlotBody(canvas, frame, data);
    DrawAxisTitles(canvas, frame, data);
    if (!DrawFittedLine(canvas, frame, data)) {
      desktop.MessageBox(kWeirdResultText, toolkit::Buttons::kOk, kWeirdResultTitle);
      return true;
    }
  } catch (const model::Fault& fault) {
    model::ReportFault(desktop, fault);
  }
  return false;
}

}  // namespace quenzo::output
