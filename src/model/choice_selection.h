#pragma once

#include "model/outcome.h"
#include "model/project_record.h"
#include "model/session.h"

namespace quenzo::model {

// Selects an entry of one of the record's lists (or an illustration button
// for PICSELECT) with every follow-on effect of the user's own choice; the
// panels, the reset and the file readers all come through here. A K unit
// redisplays K, and a fault in that comes back with its box.
// An index outside the list (other than kNoSelection) raises the
// invalid-argument fault and changes nothing.
Outcome SelectChoice(Session& session, ChoiceKey key, int index);

}  // namespace quenzo::model
