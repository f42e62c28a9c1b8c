/*
 * Opens a file from the recent list after checking that it is still a regular file, and takes it
 * off the list when it is not.
 */
#include "actions/open_recent_file.h"

#include <filesystem>
#include <system_error>

#include "actions/menu_commands.h"

namespace quenzo::actions {

std::string RecentFileGoneMessage(const std::string& path) {
  return "The file " + path + " is no longer there; it was taken off the Recent Files list.";
}

ActionResult OpenRecentFile(model::Session& session, toolkit::Desktop& desktop,
                            model::RecentFiles& recent, const std::string& path) {
  std::error_code error;
  // The overload with an error code returns false instead of throwing, so a failed check takes
  // this branch too.
  if (!std::filesystem::is_regular_file(path, error)) {
    recent.Remove(path);
    const std::string message = RecentFileGoneMessage(path);
    desktop.MessageBox(message, toolkit::Buttons::kOk);
    return {Ending::kStopped, model::kError, message};
  }
  return OpenFile(session, desktop, path);
}

}  // namespace quenzo::actions
