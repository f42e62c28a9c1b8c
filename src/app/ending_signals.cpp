#include "app/ending_signals.h"

#include <csignal>

#include "files/unfinished_saves.h"

namespace quenzo::app {
namespace {

// The handler is reset to the default on entry (SA_RESETHAND), so the signal
// raised again ends the program once the handler returns, with the status a
// shell expects of that signal.
extern "C" void EndAfterRemovingUnfinishedSaves(int signal_number) {
  files::RemoveUnfinishedSaves();
  std::raise(signal_number);
}

}  // namespace

void RemoveUnfinishedSavesOnEndingSignals() {
  struct sigaction action {};
  action.sa_handler = EndAfterRemovingUnfinishedSaves;
  action.sa_flags = SA_RESETHAND;
  sigemptyset(&action.sa_mask);
  for (const int signal_number : {SIGINT, SIGTERM}) {
    // A signal ignored when the program started (a job started with nohup
    // or in the background of a shell) stays ignored.
    struct sigaction previous {};
    if (sigaction(signal_number, nullptr, &previous) == 0 && previous.sa_handler == SIG_IGN) {
      continue;
    }
    sigaction(signal_number, &action, nullptr);
  }
}

}  // namespace quenzo::app
