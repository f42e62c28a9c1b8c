#pragma once

#include "model/outcome.h"
#include "model/session.h"
#include "toolkit/desktop.h"

namespace quenzo::model {

// Brings the project back to its defaults, in a fixed order whose list
// selections have their usual follow-on effects. The seven consultant fields
// are kept. A fault shows the common fault message, skips the rest and comes
// back shown.
Outcome ResetProject(Session& session, toolkit::Desktop& desktop);

}  // namespace quenzo::model
