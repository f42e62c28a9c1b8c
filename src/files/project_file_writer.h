#pragma once

#include <string>

#include "model/session.h"
#include "toolkit/desktop.h"

namespace quenzo::files {

// Writes the project to the path, replacing any file there only once the new
// one is complete. Sets ProjectFilePath and the window title first. A field
// with a character the file cannot hold is named in a question (OK saves it
// as '?', Cancel saves nothing and changes nothing). A list with no
// selection is saved as an empty name and the index -1. A fault in any
// section is reported and nothing is written; so is a file that cannot be
// written. Either way the previous file stays as it was.
void SaveProjectFile(model::Session& session, toolkit::Desktop& desktop, const std::string& path);

}  // namespace quenzo::files
