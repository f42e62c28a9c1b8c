#pragma once

#include <string>
#include <vector>

namespace quenzo::ui {

// What the desktop program's command line asks for. Qt takes its own
// options (-platform, -style, …) out of the list when it makes the
// application; what is left is at most the file to open.
struct DesktopArguments {
  enum class Action { kRun, kHelp, kVersion, kUsageError };
  Action action = Action::kRun;
  std::string file;   // kRun: the file to open at start, or empty
  std::string error;  // kUsageError: what is wrong, in one line
};

// Reads the arguments after the program's name. --help (or -h) wins over
// everything else, then --version, wherever they stand before "--"; so the
// raw command line, Qt's options still in it, can be asked for them before
// any display is needed.
DesktopArguments ReadDesktopArguments(const std::vector<std::string>& arguments);

// The text of --help and of --version, each ending in a line end.
std::string DesktopUsage();
std::string DesktopVersion();

}  // namespace quenzo::ui
