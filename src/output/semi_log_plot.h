#pragma once

#include "model/results_summary.h"
#include "toolkit/canvas.h"

namespace quenzo::output {

// Distance in twips between an axis and the labels beside it, shared by the
// tick labels and the axis titles.
inline constexpr float kLabelGap = 85;

// Where the plot area lies on its surface, in twips, single precision like
// every layout value of the plots.
struct PlotFrame {
  float left = 0;    // the vertical axis
  float right = 0;
  float top = 0;
  float bottom = 0;  // the time axis
  float point_radius = 0;
};

// The time axis with its five divisions and their labels, the logarithmic
// vertical axis with a line at every unit of each decade and a label at each
// decade, then the points with Y > 0: red when used, blue when ignored. The
// screen and the printed plot both draw the last run's results summary.
// Raises a model::Fault where a value cannot be drawn; what was drawn stays.
// With PlotPoints::kMappedOnly the points are only mapped, on several
// threads, and not drawn: for a drawing made only to learn how it ends, which
// raises the fault the drawing of the points would.
enum class PlotPoints { kDrawn, kMappedOnly };
void DrawPlotBody(toolkit::Canvas& canvas, const PlotFrame& frame,
                  const model::ResultsSummary& summary, PlotPoints points = PlotPoints::kDrawn);

// The fitted line in red, from time 0 (or from the top of the Y axis when it
// starts above it) to the bottom of the Y axis (or to the right end of the
// time axis when it reaches that first). Draws nothing and returns false
// when the slope is not negative. Raises a model::Fault like DrawPlotBody.
bool DrawFittedLine(toolkit::Canvas& canvas, const PlotFrame& frame,
                    const model::ResultsSummary& summary);

}  // namespace quenzo::output
