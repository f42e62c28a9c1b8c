#pragma once

#include <string>

#include "model/session.h"
#include "toolkit/desktop.h"

namespace quenzo::files {

// The Open command: asks for a file and reads it as a project file (the
// magic text anywhere in line 1, any case) or as an older input file (" Le "
// in line 5, any case). Anything else is refused with a message and the
// current project stays as it was. Returns whether the file was read as one
// of the two, messages of errors in reading it included.
bool OpenProjectOrInputFile(model::Session& session, toolkit::Desktop& desktop);

// The same for a path already chosen (the file named when the program is
// started).
bool OpenFile(model::Session& session, toolkit::Desktop& desktop, const std::string& path);

}  // namespace quenzo::files
