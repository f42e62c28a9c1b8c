#pragma once

#include "model/outcome.h"
#include "model/session.h"

namespace quenzo::model {

// Brings the project back to its defaults, in a fixed order whose list
// selections have their usual follow-on effects. The seven consultant fields
// are kept. A fault skips the rest and comes back as flag 1 with its common
// fault message, after the boxes of the selections before it.
Outcome ResetProject(Session& session);

}  // namespace quenzo::model
