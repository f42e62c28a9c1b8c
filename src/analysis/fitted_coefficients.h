#pragma once

#include "model/outcome.h"

namespace quenzo::analysis {

// A, B and C of the Bouwer-Rice curves for the ratio Le/rw from the curves
// fitted to them by Van Rooy (1988), in x = log10(Le/rw): each a line plus an
// exponential below its switch point, an exponential approach to its limit
// above. Raises the logarithm fault for a ratio that is not positive.
void FittedCoefficients(double le, double rw, double& a, double& b, double& c);

// The fitted curves within the range of the published curves they were
// fitted to: beyond it they run off (C turns negative below Le/rw 1), so at
// or beyond an end they are taken at that end, and the outcome is the
// tables' range warning with a second line that says where.
model::Outcome FittedCoefficientsWithinRange(double le, double rw, double& a, double& b,
                                            double& c);

}  // namespace quenzo::analysis
