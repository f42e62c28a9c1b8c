#pragma once

#include "model/session.h"

namespace quenzo::fuzz {

// Saves the session's project, opens that file in a fresh session and saves
// it again: a file the program wrote must open without a message and save
// to the very same bytes. Any other outcome ends the process.
void CheckSaveReopenSave(model::Session& session);

}  // namespace quenzo::fuzz
