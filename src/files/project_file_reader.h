#pragma once

#include <string>

#include "files/field_reader.h"
#include "model/outcome.h"
#include "model/session.h"

namespace quenzo::files {

// Replaces the project by the file's content; the reader stands at the start
// of the second line. Section names are matched trimmed and in any case, as
// are WELLGEO, RECDATA and PLOTINFO keys; SITEID and WELLID keys only
// exactly. A fault in one record is reported, that record is abandoned and
// the rest of the file is still read; the readings gathered go into the grid.
// Returns the first such fault (flag 0 when there was none) with the boxes
// of the reset and of every fault, in order.
model::Outcome ReadProjectFile(model::Session& session, const std::string& path,
                               FieldReader& reader);

}  // namespace quenzo::files
