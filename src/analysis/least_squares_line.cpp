#include "analysis/least_squares_line.h"

#include <cstddef>

#include "model/checked_math.h"
#include "model/fault.h"

namespace quenzo::analysis {

void LeastSquaresSums::Solve(double& slope, double& intercept) const {
  using model::Divide;
  using model::Finite;
  // All used points at one time: the system has no solution. d is zero in
  // exact arithmetic, but rounding can leave it a tiny non-zero number (three
  // points at 0.1 s) and turn a degenerate fit into a line of nonsense.
  if (shared_x_.Shared()) throw model::Fault(model::FaultCode::kDivisionByZero);
  // All at one height: the line is flat, but the cancellation in the sums
  // leaves a slope of rounding noise (about 1e-17) whose sign is chance.
  if (shared_y_.Shared()) {
    slope = 0;
    intercept = shared_y_.value_;
    return;
  }
  const double d = Finite(s_w_ - Divide(Finite(s_x_ * s_x_), s_xx_));
  const double e = Finite(s_y_ - Divide(Finite(s_xy_ * s_x_), s_xx_));
  intercept = Divide(e, d);
  slope = Divide(Finite(s_xy_ - s_x_ * intercept), s_xx_);
}

void LeastSquaresLine(std::span<const double> x, std::span<const double> y,
                      std::span<const double> w, double& slope, double& intercept) {
  LeastSquaresSums sums;
  for (std::size_t i = 0; i < x.size(); ++i) sums.Add(x[i], y[i], w[i]);
  sums.Solve(slope, intercept);
}

}  // namespace quenzo::analysis
