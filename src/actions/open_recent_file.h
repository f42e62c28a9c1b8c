#pragma once

#include <string>

#include "actions/action_result.h"
#include "model/recent_files.h"
#include "model/session.h"
#include "toolkit/desktop.h"

namespace quenzo::actions {

// A file chosen from File > Recent Files: opened as Open opens it. One that
// is no longer there is taken off the list with a message (stopped), so the
// list does not offer it again.
ActionResult OpenRecentFile(model::Session& session, toolkit::Desktop& desktop,
                            model::RecentFiles& recent, const std::string& path);

// The message for a recent file that is no longer there.
std::string RecentFileGoneMessage(const std::string& path);

}  // namespace quenzo::actions
