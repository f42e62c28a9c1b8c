#pragma once

#include "model/fault.h"

namespace quenzo::files {

// The fault the program reports for an operating-system error number of a
// file operation.
model::FaultCode FaultForError(int error);

}  // namespace quenzo::files
