#pragma once

#include <string>
#include <vector>

#include "files/field_reader.h"
#include "model/analysis_choices.h"

namespace quenzo::files {

// The ANALYSIS section of a project file holds the analyst's choices beyond
// the method's fixed steps, one record for each choice that differs from its
// default, in this order:
//   "ANALYSIS","COEFFICIENTS","fitted"
//   "ANALYSIS","BAND","0.2","0.3"
//   "ANALYSIS","H0","1.44"
//   "ANALYSIS","LNLIMIT","6"
// A project with the default choices has no such record, so its file is the
// one it always was; and a reader that knows no ANALYSIS section passes its
// records over field by field, as it does any field it does not know, and
// reads the rest of the file as before. Numbers are written in the fewest
// digits that read back as the same double, so a reopened project gives the
// same K.

// The fields after the section name of each record the choices need.
std::vector<std::vector<std::string>> AnalysisRecords(const model::AnalysisChoices& choices);

// Reads the rest of one ANALYSIS record, the section name read, into the
// choices. The key is trimmed and compared in any case, the source's name
// trimmed; an unknown key ends the record with nothing more read. A value
// that is not a valid choice raises the type-mismatch fault (a number too
// large for a double, the overflow fault) and changes nothing.
void ReadAnalysisRecord(FieldReader& reader, model::AnalysisChoices& choices);

}  // namespace quenzo::files
