/*
 * Computes ln(Re/rw) as the inverse of a sum: 1.1/ln(Lw/rw) plus a second term divided by Le/rw.
 * AquiferLnTerm decides that second term: C when it returns nothing, A + B × its value otherwise.
 */
#include "analysis/ln_re_rw.h"

#include <algorithm>
#include <cmath>

#include "model/checked_math.h"

namespace quenzo::analysis {
namespace {

// In centimetres whatever the entered units.
constexpr double kFullyPenetratingCm = 0.001;

}  // namespace

std::optional<double> AquiferLnTerm(double h, double lw, double rw) {
  // Tested before the logarithm, since H equal to Lw would make it ln 0.
  if (std::fabs(h - lw) < kFullyPenetratingCm) return std::nullopt;
  return model::Ln(model::Divide(h - lw, rw));
}

double ComputeLnReRw(double h, double le, double lw, double rw, double a, double b, double c,
                     std::optional<double> ln_limit) {
  using model::Divide;
  using model::Finite;
  using model::Ln;
  const double t = Divide(1.1, Ln(Divide(lw, rw)));
  const double le_rw = Divide(le, rw);
  std::optional<double> ln_aquifer = AquiferLnTerm(h, lw, rw);
  if (!ln_aquifer) return Divide(1.0, Finite(t + Divide(c, le_rw)));
  // The limit can only lower the term: under a limit of 6, 7.2 becomes 6 and 4.5 stays.
  if (ln_limit) ln_aquifer = std::min(*ln_aquifer, *ln_limit);
  const double aquifer_term = Finite(a + Finite(b * *ln_aquifer));
  return Divide(1.0, Finite(t + Divide(aquifer_term, le_rw)));
}

}  // namespace quenzo::analysis
