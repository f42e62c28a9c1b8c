#pragma once

#include <string>
#include <string_view>

#include "model/outcome.h"
#include "model/session.h"

namespace quenzo::files {

inline constexpr std::string_view kNotRecognised =
    "The file selected does not appear to be a QUENZO input file.";

// Reads the file as a project file (the magic text anywhere in line 1, any
// case) or as an older input file (" Le " in line 5, any case). Flag 1 with
// kNotRecognised, for the caller to show, for anything else, and flag 1
// with the common fault message and its box for a file that cannot be
// opened: the project stays as it was. A file taken is read to its end:
// flag 0, or flag 2 with the first message of an error met on the way; the
// boxes of the way come back in order.
model::Outcome ReadProjectOrInputFile(model::Session& session, const std::string& path);

}  // namespace quenzo::files
