#pragma once

#include "model/outcome.h"

namespace quenzo::analysis {

// The range of Le/rw that the curves of the published method cover.
inline constexpr double kSmallestRatio = 3.8;
inline constexpr double kLargestRatio = 2000;

// Flag 2 with the range message when Le/rw lies at or beyond an end of the
// range, else flag 0.
model::Outcome RatioRangeOutcome(double le_rw);

// The coefficients A, B and C of the Bouwer-Rice curves for the ratio Le/rw,
// by linear interpolation in three tables that run from 3.8 to 2000. At or
// beyond an end the end values are used and the outcome is flag 2 with the
// range message. Each coefficient is written as soon as it is found, so a
// fault leaves the ones not yet found as they were.
model::Outcome LookUpCoefficients(double le, double rw, double& a, double& b, double& c);

}  // namespace quenzo::analysis
