#pragma once

#include "model/outcome.h"

namespace quenzo::analysis {

// The coefficients A, B and C of the Bouwer-Rice curves for the ratio Le/rw,
// by linear interpolation in three tables that run from 3.8 to 2000. At or
// beyond an end the end values are used and the outcome is flag 2 with the
// range message. Each coefficient is written as soon as it is found, so a
// fault leaves the ones not yet found as they were.
model::Outcome LookUpCoefficients(double le, double rw, double& a, double& b, double& c);

}  // namespace quenzo::analysis
