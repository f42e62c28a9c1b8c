/*
 * Each function ends in a throw, so the inline checks that call them need no fallback value.
 */
#include "model/checked_math.h"

#include "model/fault.h"

namespace quenzo::model {

void RaiseOverflow() { throw Fault(FaultCode::kOverflow); }

void RaiseDivisionByZero() { throw Fault(FaultCode::kDivisionByZero); }

void RaiseInvalidArgument() { throw Fault(FaultCode::kInvalidArgument); }

}  // namespace quenzo::model
