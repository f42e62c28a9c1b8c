/*
 * Runs the batch tool on the command line's arguments and returns its exit status. The signal
 * handling is set up first, before any file is worked on.
 */
#include <unistd.h>

#include <iostream>
#include <string>
#include <vector>

#include "app/batch_tool.h"
#include "app/drawing_library.h"
#include "app/ending_signals.h"

int main(int argc, char** argv) {
  quenzo::app::RemoveUnfinishedSavesOnEndingSignals();
  // With an argc of 0 there is no program name to skip, and argv + 1 would lie behind the range's
  // end.
  const std::vector<std::string> arguments(argv + (argc > 0 ? 1 : 0), argv + argc);
  quenzo::app::BatchEnvironment environment{.err_is_terminal = ::isatty(STDERR_FILENO) == 1,
                                            .out_is_terminal = ::isatty(STDOUT_FILENO) == 1};
#ifdef QUENZO_DRAWING_LIBRARY
  quenzo::app::UseDrawingLibrary(
      environment, quenzo::app::DrawingLibraryBesideProgram(QUENZO_DRAWING_LIBRARY));
#endif
  return quenzo::app::RunBatchTool(arguments, std::cout, std::cerr, environment);
}
