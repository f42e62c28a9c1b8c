#pragma once

#include "model/outcome.h"
#include "model/session.h"
#include "toolkit/canvas.h"

namespace quenzo::output {

// The plot of the last run on one printed page: the semi-logarithmic grid,
// the points and the fitted line from the results summary, 6 inches square
// with its bottom 3960 twips above the drawing area's bottom; the axis
// titles; the ruled identification block below it, its K line in the units
// chosen now; and the non-empty plot titles above it in Arial 11. A fault
// ends the drawing where it happened, ends the document so that the page
// drawn so far goes out, and returns the fault as flag 1 with its common
// fault message; a printer fault abandons the job instead.
model::Outcome PrintPlotPage(const model::Session& session, toolkit::Printer& printer);

}  // namespace quenzo::output
