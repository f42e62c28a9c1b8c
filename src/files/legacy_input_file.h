#pragma once

#include <array>
#include <optional>
#include <string>

#include "files/field_reader.h"
#include "model/outcome.h"
#include "model/session.h"

namespace quenzo::files {

// The first four lines of an older input file: its title, client, job
// number and well label.
using LegacyInputHead = std::array<std::string, 4>;

// Tells from its first five lines whether the file is an older input file
// (" Le " in line 5, any case); `first_line` is line 1, already read. Loads
// the rest of the file only for a file taken, leaving the reader at line 6:
// a large file of some other kind is refused without being read whole.
std::optional<LegacyInputHead> ReadLegacyInputHead(FieldReader& reader, std::string first_line);

// Replaces the project by the older input file's content, as ReadProjectFile
// does with a project file: the project's reset, the head's four lines, then
// from line 6 on (the reader stands there) the geometry, the count N, the
// unit marks of the readings' heading, and N readings of time, change in
// head and weight, a weight below 1 making the reading an ignored point. A
// fault stops the reading; what was stored before it stays. Returns that
// fault (flag 0 when there was none) after the boxes met before it.
model::Outcome ReadLegacyInputFile(model::Session& session, const std::string& path,
                                   const LegacyInputHead& head, FieldReader& reader);

}  // namespace quenzo::files
