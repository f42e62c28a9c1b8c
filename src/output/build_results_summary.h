#pragma once

#include "model/session.h"
#include "toolkit/desktop.h"

namespace quenzo::output {

// Takes the snapshot of a successful fit into session.summary: the table of
// points with their fitted Y, the numbers of the run, the headers, the result
// lines and the details text. The identification and type lines read the
// record as it stands now. A fault ends the building where it happened, with
// the common fault message; the fields not reached keep what they held (the
// cleared values, since every run clears the summary first).
void BuildResultsSummary(model::Session& session, toolkit::Desktop& desktop);

}  // namespace quenzo::output
