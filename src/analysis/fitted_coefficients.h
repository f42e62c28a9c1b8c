#pragma once

namespace quenzo::analysis {

// A, B and C of the Bouwer-Rice curves for the ratio Le/rw from the curves
// fitted to them by Van Rooy (1988), in x = log10(Le/rw): each a line plus an
// exponential below its switch point, an exponential approach to its limit
// above. The curves have no end, so there is no range warning. Raises the
// logarithm fault for a ratio that is not positive.
void FittedCoefficients(double le, double rw, double& a, double& b, double& c);

}  // namespace quenzo::analysis
