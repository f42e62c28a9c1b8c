#pragma once

#include <string>

#include "model/session.h"
#include "toolkit/desktop.h"

namespace quenzo::output {

// Writes the results report to the path as chosen (no extension added):
// the report lines, the table heading and one table line per point in their
// columns, and a closing separator; Windows-1252 text with CR LF line ends.
// The identification lines come from the record as it stands, the rest from
// the summary of the last run. The file is replaced whole or not at all; a
// failure shows the common fault message.
void WriteResultsFile(const model::Session& session, toolkit::Desktop& desktop,
                      const std::string& path);

}  // namespace quenzo::output
