#pragma once

#include "model/fault.h"
#include "model/outcome.h"

namespace quenzo::model {

// A fault that ended a step: flag 1 with the common fault message (the
// fault's number, one blank and its description), which is also its box.
Outcome FaultOutcome(const Fault& fault);

}  // namespace quenzo::model
