#pragma once

#include "model/outcome.h"
#include "model/session.h"
#include "toolkit/canvas.h"

namespace quenzo::output {

// The results report on paper, as one print job: page 1 with the title, the
// identification block and the results down to the fit, the conductivity
// line framed; then, on a new page, the three test-description lines and
// the table ruled as a grid, its heading repeated at the top of every page
// it continues on. The identification lines come from the record as it
// stands, the rest from the summary of the last run. Each step (the report
// text, a table heading, a table row) ends on its own fault, whose common
// fault message is a box due, and the run goes on; a printer fault abandons
// the job. Returns the first fault, with the boxes of every fault: flag 1 when the job did not reach its end,
// flag 2 when only steps of it failed; flag 0 when none did.
model::Outcome PrintResultsReport(const model::Session& session, toolkit::Printer& printer);

// How the pages of the report went, the job still open.
struct ReportPages {
  model::Outcome first_fault;  // the first fault, flag 1, and every box; none when fine
  bool printer_works = true;   // false after a printer fault: the job is lost
};

// The pages of that report with the job left open, for more pages to follow
// in the same job; the caller ends or abandons it.
ReportPages PrintResultsReportPages(const model::Session& session, toolkit::Printer& printer);

}  // namespace quenzo::output
