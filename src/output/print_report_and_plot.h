#pragma once

#include "model/outcome.h"
#include "model/session.h"
#include "toolkit/canvas.h"

namespace quenzo::output {

// The printed results report followed, on a page of its own, by the printed
// plot, as one print job: the pages the two would print one after the other,
// for a file that holds the whole of a run. Each part handles its faults as
// it does alone; a printer fault abandons the whole job. Returns the first
// fault, with the boxes of every fault in order: flag 1 when the plot page failed or the job did not reach its
// end, flag 2 when only steps of the report failed; flag 0 when none did.
model::Outcome PrintReportAndPlot(const model::Session& session, toolkit::Printer& printer);

}  // namespace quenzo::output
