#include "analysis/least_squares_line.h"

#include <cstddef>

#include "model/checked_math.h"

namespace quenzo::analysis {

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
  const double d = Finite(s_w - Divide(Finite(s_x * s_x), s_xx));
  const double e = Finite(s_y - Divide(Finite(s_xy * s_x), s_xx));
  intercept = Divide(e, d);
  slope = Divide(Finite(s_xy - s_x * intercept), s_xx);
}

}  // namespace quenzo::analysis
