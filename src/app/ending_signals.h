#pragma once

namespace quenzo::app {

// On SIGINT and SIGTERM the program still ends as those signals end it, but
// first removes the temporary files of the saves under way: an interrupted
// save leaves the previous file as it was and nothing beside it.
void RemoveUnfinishedSavesOnEndingSignals();

}  // namespace quenzo::app
