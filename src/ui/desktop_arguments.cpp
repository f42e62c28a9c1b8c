/*
 * Turns the command line into one DesktopArguments value and supplies the help and version texts.
 * ReadDesktopArguments searches the list for help and then version before it judges anything else,
 * so an unknown option or a second file cannot hide them. Only then does it walk the list in
 * order, collecting names until the first unknown option ends the walk with a usage error.
 */
#include "ui/desktop_arguments.h"

#include <algorithm>

#include "model/program_version.h"

namespace quenzo::ui {
namespace {

DesktopArguments UsageError(std::string error) {
  return {.action = DesktopArguments::Action::kUsageError, .error = std::move(error)};
}

}  // namespace

DesktopArguments ReadDesktopArguments(const std::vector<std::string>& arguments) {
  // Without "--" this is end(): the searches cover the whole list and the loop below never meets
  // it.
  const auto options_end = std::find(arguments.begin(), arguments.end(), "--");
  const auto given = [&](std::initializer_list<const char*> names) {
    return std::any_of(arguments.begin(), options_end, [&](const std::string& argument) {
      return std::find(names.begin(), names.end(), argument) != names.end();
    });
  };
  if (given({"--help", "-h"})) return {.action = DesktopArguments::Action::kHelp};
  if (given({"--version"})) return {.action = DesktopArguments::Action::kVersion};
  std::vector<std::string> files;
  for (auto argument = arguments.begin(); argument != arguments.end(); ++argument) {
    if (argument == options_end) {
      // What follows "--" is a name even with a dash in front: "--" "-a.qz2" opens "-a.qz2".
      files.insert(files.end(), options_end + 1, arguments.end());
      break;
    }
    // A lone "-" is a name, as for most programs; anything else with a dash
    // in front is an option this program does not have.
    if (argument->size() > 1 && argument->front() == '-') {
      return UsageError("unknown option '" + *argument + "'");
    }
    files.push_back(*argument);
  }
  // Names on both sides of "--" count together, so "a.qz2 -- b.qz2" is refused.
  if (files.size() > 1) return UsageError("one FILE at most");
  // The action keeps its default, kRun; an empty argument ends up the same as no file.
  return {.file = files.empty() ? std::string() : files.front()};
}

std::string DesktopUsage() {
  return "Usage: quenzo [OPTION]... [FILE]\n"
         "Analyses a slug test in a monitoring well by the Bouwer-Rice method: the\n"
         "window to enter the well, its geometry and the recovery readings, compute the\n"
         "hydraulic conductivity K, plot it, print the report and save the project.\n"
         "FILE, a project file (.qz2) or an older input file (.in), is opened at start\n"
         "as File > Open would.\n"
         "\n"
         "  -h, --help     show this text and exit\n"
         "      --version  show the version and exit\n"
         "\n"
         "Qt's own options, such as -platform NAME or -style NAME, are taken as well.\n"
         "The window needs a display; the batch tool quenzo-batch analyses project files\n"
         "without one.\n"
         "\n"
         "Exit status: 0 when the window was closed, 1 without a display, 2 for a usage\n"
         "error.\n";
}

std::string DesktopVersion() {
  return "quenzo " + std::string(model::kProgramVersion) + "\n";
}

}  // namespace quenzo::ui
