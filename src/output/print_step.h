#pragma once

#include "model/common_fault.h"
#include "model/fault.h"
#include "model/outcome.h"

namespace quenzo::output {

// Runs one step of a print, trapping its own faults: a fault ends the step
// where it happened with the common fault message, and the caller carries
// on. False when the fault was the printer's, after which nothing more can
// reach the paper and the caller stops too, so that a printer gone missing
// shows its message once rather than once for every line still to come.
// The first fault is kept in `faults`, with the boxes of all.
template <typename Step>
bool PrintStep(model::Outcome& faults, Step&& step) {
  try {
    step();
    return true;
  } catch (const model::Fault& fault) {
    model::NoteStep(faults, model::FaultOutcome(fault));
    return fault.code() != model::FaultCode::kPrinterError;
  }
}

}  // namespace quenzo::output
