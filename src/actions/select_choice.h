#pragma once

#include "actions/action_result.h"
#include "model/project_record.h"
#include "model/session.h"
#include "toolkit/desktop.h"

namespace quenzo::actions {

// The user picks an entry of one of the lists (or an illustration button
// for PICSELECT), with every follow-on effect: the grid headings follow the
// units and the method, a K unit redisplays K. An index the list does not
// have stops it with the fault's message and changes nothing; a fault in
// redisplaying K completes it with flag 2 and that message.
ActionResult SelectChoice(model::Session& session, toolkit::Desktop& desktop,
                          model::ChoiceKey key, int index);

}  // namespace quenzo::actions
