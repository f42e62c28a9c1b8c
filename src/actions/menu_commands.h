#pragma once

#include <string>

#include "actions/action_result.h"
#include "model/session.h"
#include "toolkit/desktop.h"

namespace quenzo::actions {

// Brings the project back to its defaults, the consultant fields kept, and
// shows the boxes met on the way; the window's start and New come here.
ActionResult ResetProject(model::Session& session, toolkit::Desktop& desktop);

// New: asks whether to clear the project (Yes and No); Yes resets it, the
// consultant fields kept, No cancels.
ActionResult ClickNew(model::Session& session, toolkit::Desktop& desktop);

// Open: asks for a file (a cancelled dialog cancels) and opens it.
ActionResult OpenProjectOrInputFile(model::Session& session, toolkit::Desktop& desktop);

// Opens a file already named: a project file or an older input file. A file
// of neither kind is refused with a message and stops the action with the
// project as it was, as does a file that cannot be opened. Errors met while
// reading a file that was taken do not stop the reading; their boxes are
// shown in order once it is over, and the action completes with flag 2 and
// the first of their messages.
ActionResult OpenFile(model::Session& session, toolkit::Desktop& desktop, const std::string& path);

// Save: writes to ProjectFilePath at once, or asks for a name as Save As does
// when there is none.
ActionResult ClickSave(model::Session& session, toolkit::Desktop& desktop);

// Save As: asks for a name (a cancelled dialog or a blank name cancels) and
// writes the project file there.
ActionResult ClickSaveAs(model::Session& session, toolkit::Desktop& desktop);

// Writes the project file to the path: cancelled when the user declines to
// save characters the file cannot hold; completed with flag 2 and the
// question when they were saved as '?'; stopped with the fault's message
// when nothing could be written.
ActionResult SaveProjectFile(model::Session& session, toolkit::Desktop& desktop,
                             const std::string& path);

// Exit, and the main window's close box: asks whether the program may end
// (OK and Cancel, "Confirm Exit"). Completed means it may; cancelled that
// it stays with all its data.
ActionResult ConfirmExit(toolkit::Desktop& desktop);

// About: the program's name and version.
ActionResult ClickAbout(toolkit::Desktop& desktop);

}  // namespace quenzo::actions
