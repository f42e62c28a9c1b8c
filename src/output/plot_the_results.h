#pragma once

#include <string_view>

#include "model/session.h"
#include "toolkit/canvas.h"
#include "toolkit/desktop.h"

namespace quenzo::output {

inline constexpr std::string_view kWeirdResultText =
    "Slope is >=0. Invalid result. Y used for best fit is flat or increasing with time.";
inline constexpr std::string_view kWeirdResultTitle = "WEIRD RESULT";

// The screen plot of the last fit, drawn anew on the canvas in its current
// size: grid, labels, the points of the recovery table, the axis titles and
// the fitted line. A slope that is not negative leaves the line out and shows
// the WEIRD RESULT box; a fault ends the drawing with the common fault
// message, leaving what was drawn. True when the WEIRD RESULT box was shown.
bool PlotTheResults(const model::Session& session, toolkit::Canvas& canvas,
                    toolkit::Desktop& desktop);

}  // namespace quenzo::output
