/*
 * Carries out the commands for new, open, save, exit and about, each ending in an ActionResult
 * that says completed, stopped or cancelled. Where a confirmation or a file name is needed it is
 * asked for first, and a refusal there returns before any work begins. ResetProject, OpenFile and
 * SaveProjectFile then do the work on the session and show the messages met on the way.
 */
#include "actions/menu_commands.h"

#include <filesystem>
#include <string>
#include <string_view>

#include "actions/shown_messages.h"
#include "actions/save_file_name.h"
#include "files/file_opening.h"
#include "files/project_file_format.h"
#include "files/project_file_writer.h"
#include "model/plain_text.h"
#include "model/program_version.h"
#include "model/reset_project.h"

namespace quenzo::actions {
namespace {

constexpr std::string_view kNewProjectQuestion =
    "New Project will clear existing data. Make sure you have saved current information to a "
    "file before proceeding.\r\n Do you want to proceed with New Project?";
constexpr std::string_view kExitQuestion = "Exit QUENZO? (Unsaved data will be lost.)";
constexpr std::string_view kExitTitle = "Confirm Exit";
constexpr std::string_view kAboutName = "Bouwer-Rice Slug Test Analysis";
constexpr std::string_view kAboutTitle = "About";

// A step's outcome as the ending of an action that went on to its end: a
// message shown on the way (a warning, or a fault that ended a step only) is
// flag 2.
ActionResult CompletedWith(const model::Outcome& outcome) {
  // Any flag but kFine comes out as kWarning, so a caller that must stop on kError tests for it
  // first, as OpenFile and SaveProjectFile do.
  if (outcome.flag == model::kFine) return {};
  return {Ending::kCompleted, model::kWarning, outcome.message};
}

}  // namespace

ActionResult ClickNew(model::Session& session, toolkit::Desktop& desktop) {
  // Any answer but Yes, not only No, leaves the project alone.
  if (desktop.MessageBox(kNewProjectQuestion, toolkit::Buttons::kYesNo) != toolkit::Answer::kYes) {
    return {Ending::kCancelled};
  }
  return ResetProject(session, desktop);
}

ActionResult ResetProject(model::Session& session, toolkit::Desktop& desktop) {
  const model::Outcome reset = model::ResetProject(session);
  ShowMessages(desktop, reset.messages);
  return CompletedWith(reset);
}

ActionResult OpenProjectOrInputFile(model::Session& session, toolkit::Desktop& desktop) {
  // A dialog answer of blanks alone trims to nothing and counts as cancelled.
  const std::string path = model::Trimmed(desktop.OpenFileDialog(files::kProjectFileFilter));
  if (path.empty()) return {Ending::kCancelled};
  return OpenFile(session, desktop, path);
}

ActionResult OpenFile(model::Session& session, toolkit::Desktop& desktop, const std::string& path) {
  const model::Outcome read = files::ReadProjectOrInputFile(session, path);
  // Only kError stops the action; with any other flag the file was taken, so its messages are
  // shown and the action completes.
  if (read.flag != model::kError) {
    ShowMessages(desktop, read.messages);
    return CompletedWith(read);
  }
  ShowOutcome(desktop, read);
  return {Ending::kStopped, read.flag, read.message};
}

namespace {

ActionResult SaveAsProposing(model::Session& session, toolkit::Desktop& desktop,
                             std::string_view proposed) {
  const std::string path = ChooseSaveName(desktop, files::kProjectFileFilter, proposed);
  if (path.empty()) return {Ending::kCancelled};
  return SaveProjectFile(session, desktop, path);
}

}  // namespace

ActionResult ClickSave(model::Session& session, toolkit::Desktop& desktop) {
  // The empty path is tested first, since there would be no name to derive a proposal from.
  if (session.project_file_path.empty()) return ClickSaveAs(session, desktop);
  // For data/well.dat the proposal is data/well.qz2: the folder and the name stay and the
  // extension changes.
  if (session.path_is_older_input) {
    // The older file is never replaced by a project file unless the user
    // names it: Save asks, proposing a project file beside it.
    return SaveAsProposing(
        session, desktop,
        std::filesystem::path(session.project_file_path).replace_extension(".qz2").string());
  }
  return SaveProjectFile(session, desktop, session.project_file_path);
}

ActionResult ClickSaveAs(model::Session& session, toolkit::Desktop& desktop) {
  return SaveAsProposing(session, desktop, {});
}

ActionResult SaveProjectFile(model::Session& session, toolkit::Desktop& desktop,
                             const std::string& path) {
  desktop.SetWaitCursor(true);
  // The question comes through this callback while the save is under way, so the wait cursor is
  // taken off while the user answers.
  const files::SaveOutcome saved = files::SaveProjectFile(session, path, [&](std::string_view question) {
    desktop.SetWaitCursor(false);
    const bool confirmed = desktop.MessageBox(question, toolkit::Buttons::kOkCancel) == toolkit::Answer::kOk;
    // The wait cursor returns only when the user lets the saving go on.
    desktop.SetWaitCursor(confirmed);
    return confirmed;
  });
  desktop.SetWaitCursor(false);
  // A declined save is tested before the outcome, so no message box follows the user's own Cancel.
  if (saved.declined) return {Ending::kCancelled};
  ShowMessages(desktop, saved.outcome.messages);
  if (saved.outcome.flag == model::kError) {
    return {Ending::kStopped, saved.outcome.flag, saved.outcome.message};
  }
  return CompletedWith(saved.outcome);
}

// Completed only grants the exit; ending the program is left to the caller.
ActionResult ConfirmExit(toolkit::Desktop& desktop) {
  if (desktop.MessageBox(kExitQuestion, toolkit::Buttons::kOkCancel, kExitTitle) !=
      toolkit::Answer::kOk) {
    return {Ending::kCancelled};
  }
  return {};
}

ActionResult ClickAbout(toolkit::Desktop& desktop) {
  const std::string text =
      std::string(kAboutName) + "\r\nVersion " + std::string(model::kProgramVersion) + "\r\n";
  desktop.MessageBox(text, toolkit::Buttons::kOk, kAboutTitle);
  return {};
}

}  // namespace quenzo::actions
