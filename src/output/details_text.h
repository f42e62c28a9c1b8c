#pragma once

#include <string>

#include "model/project_record.h"
#include "model/results_summary.h"

namespace quenzo::output {

// The text of the details window: 29 lines, each ended by CR LF. Headings
// stand at the start of their line, separators hold one blank, every other
// line is indented by two blanks. The well label and the test date are read
// from the record, trimmed; everything else is the summary's lines.
std::string DetailsText(const model::ResultsSummary& summary, const model::ProjectRecord& record);

}  // namespace quenzo::output
