#include "analysis/ln_re_rw.h"

#include <cmath>

#include "model/checked_math.h"

namespace quenzo::analysis {
namespace {

// In centimetres whatever the entered units.
constexpr double kFullyPenetratingCm = 0.001;

}  // namespace

double ComputeLnReRw(double h, double le, double lw, double rw, double a, double b, double c) {
  using model::Divide;
  using model::Finite;
  using model::Ln;
  const double t = Divide(1.1, Ln(Divide(lw, rw)));
  const double le_rw = Divide(le, rw);
  if (std::fabs(h - lw) < kFullyPenetratingCm) {
    return Divide(1.0, Finite(t + Divide(c, le_rw)));
  }
  const double aquifer_term = Finite(a + Finite(b * Ln(Divide(h - lw, rw))));
  return Divide(1.0, Finite(t + Divide(aquifer_term, le_rw)));
}

}  // namespace quenzo::analysis
