#pragma once

#include <optional>
#include <string>

#include "actions/action_result.h"
#include "import/delimited_export_reader.h"
#include "model/session.h"
#include "toolkit/desktop.h"

namespace quenzo::actions {

// Makes a project of a template and a logger's export: opens the template as
// Open does (its geometry, units and settings), reads the export and puts
// its readings into the readings grid in place of the template's. Stopped
// with the message shown when the template cannot be opened (the ending's
// message then begins "Template PATH: "), the export cannot be read or holds
// no readings; the report is then empty. Completed
// otherwise, with flag 2 and the first message when reading the template met
// an error on the way; refused rows are the report's, not a message.
ActionResult ImportReadings(model::Session& session, toolkit::Desktop& desktop,
                            const std::string& template_path, const std::string& export_path,
                            const import::ImportChoices& choices,
                            std::optional<import::ImportReport>& report);

}  // namespace quenzo::actions
