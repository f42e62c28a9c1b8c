/*
 * Runs the program's own save and open commands on two scratch files and compares their raw bytes.
 * Only the first save uses the caller's session; the rest works on a second session whose project
 * comes from the first file, so data changed on the way out or back in shows as a message or a
 * byte difference.
 */
#include "save_round_trip.h"

#include <string>

#include "actions/menu_commands.h"
#include "model/reset_project.h"
#include "scratch_files.h"
#include "toolkit/headless_desktop.h"

namespace quenzo::fuzz {
namespace {

std::string MessagesOf(const toolkit::HeadlessDesktop& desktop) {
  std::string text;
  for (const toolkit::ShownMessage& message : desktop.Messages()) text += message.text + "\n";
  return text;
}

}  // namespace

void CheckSaveReopenSave(model::Session& session) {
  const std::string first_path = ScratchPath("first.qz2");
  const std::string second_path = ScratchPath("second.qz2");

  // The question about characters a project file cannot hold is answered
  // OK (the script is empty), so they are saved as '?'.
  toolkit::HeadlessDesktop save_desktop;
  actions::SaveProjectFile(session, save_desktop, first_path);
  const std::string first = ReadWholeFile(first_path);
  // A missing file also reads as empty, and two empty files would pass the comparison at the end.
  if (first.empty()) Fail("the first save wrote nothing", MessagesOf(save_desktop));

  model::Session reopened;
  // Separate from save_desktop, so a question shown by the first save does not count against the
  // reopen. The open and the second save share it: it is known to be empty after the open, so a
  // later message belongs to the save.
  toolkit::HeadlessDesktop desktop;
  model::ResetProject(reopened);
  desktop.ScriptFileName(first_path);
  actions::OpenProjectOrInputFile(reopened, desktop);
  if (!desktop.Messages().empty()) Fail("a saved file opened with a message", MessagesOf(desktop));
  actions::SaveProjectFile(reopened, desktop, second_path);
  if (!desktop.Messages().empty()) Fail("the second save showed a message", MessagesOf(desktop));

  const std::string second = ReadWholeFile(second_path);
  if (first != second) Fail("save, reopen, save changed the file", first + "\n----\n" + second);
}

}  // namespace quenzo::fuzz
