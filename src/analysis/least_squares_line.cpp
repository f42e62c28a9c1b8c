#include "analysis/least_squares_line.h"

#include <cstddef>
#include <optional>

#include "model/checked_math.h"
#include "model/fault.h"

namespace quenzo::analysis {
namespace {

// The one value that every point that counts has, if they all have the same.
// All at one time, the system has no solution: d is zero in exact
// arithmetic, but rounding can leave it a tiny non-zero number (three points
// at 0.1 s) and turn a degenerate fit into a line of nonsense. All at one
// height, the line is flat, but the cancellation in the sums leaves a slope
// of rounding noise (about 1e-17) whose sign is chance.
std::optional<double> SharedValueOfUsedPoints(std::span<const double> values,
                                              std::span<const double> w) {
  std::optional<double> shared;
  for (std::size_t i = 0; i < values.size(); ++i) {
    if (w[i] == 0) continue;
    if (shared && *shared != values[i]) return std::nullopt;
    shared = values[i];
  }
  return shared;
}

}  // namespace

void LeastSquaresLine(std::span<const double> x, std::span<const double> y,
                      std::span<const double> w, double& slope, double& intercept) {
  using model::Divide;
  using model::Finite;
  double s_xx = 0, s_x = 0, s_xy = 0, s_w = 0, s_y = 0;
  for (std::size_t i = 0; i < x.size(); ++i) {
    s_xx += x[i] * x[i] * w[i];
    s_x += x[i] * w[i];
    s_xy += x[i] * y[i] * w[i];
    s_w += w[i];
    s_y += y[i] * w[i];
  }
  if (SharedValueOfUsedPoints(x, w)) throw model::Fault(model::FaultCode::kDivisionByZero);
  if (const std::optional<double> level = SharedValueOfUsedPoints(y, w)) {
    slope = 0;
    intercept = *level;
    return;
  }
  const double d = Finite(s_w - Divide(Finite(s_x * s_x), s_xx));
  const double e = Finite(s_y - Divide(Finite(s_xy * s_x), s_xx));
  intercept = Divide(e, d);
  slope = Divide(Finite(s_xy - s_x * intercept), s_xx);
}

}  // namespace quenzo::analysis
