#pragma once

#include <string>

#include "files/field_reader.h"
#include "model/outcome.h"
#include "model/session.h"
#include "toolkit/desktop.h"

namespace quenzo::files {

// Reads the older input layout from line 6 on (the reader stands there; the
// first four lines are already stored): the geometry, the count N, the unit
// marks of the readings' heading, and N readings of time, change in head and
// weight, a weight below 1 making the reading an ignored point. A fault is
// reported and reading stops; what was stored before it stays. Returns that
// fault, shown (flag 0 when there was none).
model::Outcome ReadLegacyInputFile(model::Session& session, toolkit::Desktop& desktop,
                         const std::string& path, FieldReader& reader);

}  // namespace quenzo::files
