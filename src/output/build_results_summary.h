#pragma once

#include "model/session.h"
#include "model/outcome.h"

namespace quenzo::output {

// Takes the snapshot of a successful fit into session.summary: the table of
// points with their fitted Y, the numbers of the run, the headers, the result
// lines and the details text. The identification and type lines read the
// record as it stands now. A fault ends the building where it happened and
// comes back as flag 1 with its common fault message and its box; the fields not reached keep what they held (the cleared values,
// since every run clears the summary first).
model::Outcome BuildResultsSummary(model::Session& session);

}  // namespace quenzo::output
