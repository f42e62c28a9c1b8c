#pragma once

#include <span>

namespace quenzo::analysis {

// The weighted least-squares line y = slope × x + intercept, from the normal
// equations solved by elimination; points of weight 0 add nothing. The
// spans have the same length. Raises the division-by-zero fault when the
// system is singular in the elimination's own terms (S_xx or d exactly 0:
// every used x is 0, or all share one x). Used points that all share one y
// give the flat line through them exactly: slope 0, intercept that y.
void LeastSquaresLine(std::span<const double> x, std::span<const double> y,
                      std::span<const double> w, double& slope, double& intercept);

}  // namespace quenzo::analysis
