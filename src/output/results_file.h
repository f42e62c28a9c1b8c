#pragma once

#include <string>

#include "model/session.h"
#include "model/outcome.h"

namespace quenzo::output {

// Writes the results report to the path as chosen (no extension added):
// the report lines, the table heading and one table line per point in their
// columns, and a closing separator; Windows-1252 text with CR LF line ends.
// The identification lines come from the record as it stands, the rest from
// the summary of the last run. The file is replaced whole or not at all; a
// failure comes back as flag 1 with its common fault message and its box.
model::Outcome WriteResultsFile(const model::Session& session, const std::string& path);

}  // namespace quenzo::output
