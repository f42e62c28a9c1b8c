#pragma once

#include <string_view>

#include "model/results_summary.h"
#include "toolkit/canvas.h"

namespace quenzo::output {

// What Compute K/Plot shows after drawing when the fitted line was left out.
inline constexpr std::string_view kWeirdResultText =
    "Slope is >=0. Invalid result. Y used for best fit is flat or increasing with time.";
inline constexpr std::string_view kWeirdResultTitle = "WEIRD RESULT";

// The screen plot of the last run, drawn anew from the results summary on
// the canvas at its current size: grid, labels, the points, the axis titles
// and the fitted line. It only draws, so a window may repaint it any number
// of times and a file may draw it at any size. False when the slope is not
// negative and the line was left out. Raises a model::Fault where a value
// cannot be drawn; what was drawn so far stays.
bool PlotTheResults(const model::ResultsSummary& summary, toolkit::Canvas& canvas);

// How PlotTheResults ends at the default size, learned without drawing: its
// result, or the fault it raises. The points are only mapped, on several
// threads, which a million of them makes worth it.
bool PlotWouldDrawTheFittedLine(const model::ResultsSummary& summary);

}  // namespace quenzo::output
