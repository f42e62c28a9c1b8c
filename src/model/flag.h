#pragma once

namespace quenzo::model {

// How a check, an analysis step or an action ended: fine; an error, whose
// message is shown and which stops the operation; or a warning, for which the
// data are used anyway. The values are the flag numbers that messages and
// reports give.
enum class Flag { kFine = 0, kError = 1, kWarning = 2 };
using enum Flag;

}  // namespace quenzo::model
