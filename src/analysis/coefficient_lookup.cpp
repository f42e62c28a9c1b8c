/*
 * Turns the ratio Le/rw into the coefficients A, B and C by straight-line interpolation between
 * table points. LookUpCoefficients and RatioRangeOutcome compare the ratio with the same two
 * limits, so the warning comes exactly when end values were used; a change to one must be made in
 * the other.
 */
#include "analysis/coefficient_lookup.h"

#include <algorithm>
#include <array>
#include <cstddef>

#include "model/checked_math.h"

namespace quenzo::analysis {
namespace {

// value[i] belongs to ratio[i]. Ratios must rise strictly, or an interval of zero width would be
// divided by, and must start and end at kSmallestRatio and kLargestRatio.
struct CoefficientTable {
  std::array<double, 6> ratio;  // Le/rw
  std::array<double, 6> value;
};

// The curves of the published method, read at six points each.
constexpr CoefficientTable kTableA{{3.8, 15, 40, 150, 600, 2000}, {1.7, 2.0, 2.7, 5.3, 8.4, 9.7}};
constexpr CoefficientTable kTableB{{3.8, 20, 80, 200, 800, 2000}, {0.2, 0.3, 0.6, 1.2, 2.6, 3.3}};
constexpr CoefficientTable kTableC{{3.8, 30, 100, 300, 600, 2000},
                                   {0.7, 2.0, 4.2, 8.7, 11.0, 13.2}};

// Only for 3.8 < r < 2000. At a table point between two intervals the first
// interval is taken; both give the same value.
double Interpolate(const CoefficientTable& table, double r) {
  // The loop stops at i = 4 at the latest, so i + 1 stays inside the arrays.
  std::size_t i = 0;
  while (i + 2 < table.ratio.size() && r > table.ratio[i + 1]) ++i;
  // In table A, r = 95 lies between 40 and 150: f = 55 / 110 = 0.5, and the value is 2.6 * 0.5 +
  // 2.7 = 4.0.
  const double f =
      std::clamp((r - table.ratio[i]) / (table.ratio[i + 1] - table.ratio[i]), 0.0, 1.0);
  return (table.value[i + 1] - table.value[i]) * f + table.value[i];
}

}  // namespace

model::Outcome RatioRangeOutcome(double le_rw) {
  if (le_rw <= kSmallestRatio) {
    return {model::kWarning,
            "Le/rw ratio is smaller than smallest value in Bouwer-Rice paper. Smallest values for "
            "A, B and C given by Bouwer-Rice are being used."};
  }
  if (le_rw >= kLargestRatio) {
    return {model::kWarning,
            "Le/rw ratio is larger than largest value in Bouwer-Rice paper. Largest values for "
            "A, B and C given by Bouwer-Rice are being used."};
  }
  return {};
}

model::Outcome LookUpCoefficients(double le, double rw, double& a, double& b, double& c) {
  const double r = model::Divide(le, rw);
  if (r <= kSmallestRatio) {
    a = kTableA.value.front();
    b = kTableB.value.front();
    c = kTableC.value.front();
  } else if (r >= kLargestRatio) {
    a = kTableA.value.back();
    b = kTableB.value.back();
    c = kTableC.value.back();
  } else {
    a = Interpolate(kTableA, r);
    b = Interpolate(kTableB, r);
    c = Interpolate(kTableC, r);
  }
  return RatioRangeOutcome(r);
}

}  // namespace quenzo::analysis
