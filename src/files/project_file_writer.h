#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "model/outcome.h"
#include "model/session.h"

namespace quenzo::files {

// How a save ended. Declined: Cancel at the question, nothing written and
// nothing changed. Otherwise the outcome: flag 0 when written; flag 2 with
// the question, which the user has seen, when characters were saved as '?';
// flag 1 with the first fault's message, and the boxes of every fault, when
// nothing was written.
struct SaveOutcome {
  bool declined = false;
  model::Outcome outcome;
};

// Writes the project to the path, replacing any file there only once the new
// one is complete. Sets ProjectFilePath and the window title first. A field
// with a character the file cannot hold is named in a question that
// `confirm` asks (true saves it as '?', false saves nothing and changes
// nothing). A list with no
// selection is saved as an empty name and the index -1. A fault in any
// section is reported and nothing is written; so is a file that cannot be
// written. Either way the previous file stays as it was.
SaveOutcome SaveProjectFile(model::Session& session, const std::string& path,
                            const std::function<bool(std::string_view question)>& confirm);

}  // namespace quenzo::files
