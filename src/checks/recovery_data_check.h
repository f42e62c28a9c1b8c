#pragma once

#include "model/outcome.h"
#include "model/project_record.h"
#include "model/recovery_table.h"

namespace quenzo::checks {

// Reads the settings and the readings of the record into `table`: the
// pre-slug condition for the methods D and H, then every row of the readings
// grid in order, blank rows skipped, stopping at the first row whose time or
// level is missing or unreadable or whose time is below 0. The trimmed texts
// of PRESLUG (methods D and H) and of every row visited are written back into
// the record. A stop keeps the points read so far. A run-time fault (a number
// too large to represent) comes back as flag 1 with its common fault message.
model::Outcome CheckRecoveryData(model::ProjectRecord& record, model::RecoveryTable& table);

}  // namespace quenzo::checks
