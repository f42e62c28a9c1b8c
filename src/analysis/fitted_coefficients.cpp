/*
 * Gives A, B and C for a ratio Le/rw by evaluating one two-branch curve shape with three sets of
 * constants. FittedCoefficients takes the ratio as it comes, while FittedCoefficientsWithinRange
 * first asks RatioRangeOutcome and, unless the flag is kFine, passes an end of the range on to
 * FittedCoefficients instead. Both write straight into the caller's references.
 */
#include "analysis/fitted_coefficients.h"

#include <cmath>
#include <numbers>
#include <string>

#include "analysis/coefficient_lookup.h"

#include "model/checked_math.h"
#include "model/number_text.h"

namespace quenzo::analysis {
namespace {

// Below the switch: low0 + low1·x + low2·exp(low3·x − low4·x²); at and
// above it: high0 − high1·exp(−high2·x).
struct FittedCurve {
  double low0, low1, low2, low3, low4;
  double switch_x;
  double high0, high1, high2;

  // Each curve has its own switch point. Le/rw = 100 gives x = 2, below all three, and A is then
  // about 4.47; Le/rw = 1000 gives x = 3, above all three.
  double At(double x) const {
    if (x < switch_x) return low0 + low1 * x + low2 * std::exp(low3 * x - low4 * x * x);
    return high0 - high1 * std::exp(-high2 * x);
  }
};

constexpr FittedCurve kCurveA{1.638445671, 0.166908063, 0.000740459, 6.17105281, 1.054747686,
                              2.554422663, 11.00393028, 170.7752217, 1.509639982};
constexpr FittedCurve kCurveB{0.174811819, 0.060059188, 0.007965502, 2.053376868, 0.007790328,
                              2.596774459, 4.133124586, 93.06136936, 1.435370997};
constexpr FittedCurve kCurveC{0.074711376, 1.083958569, 0.00557352,  2.929493814, 0.001028433,
                              2.200426117, 15.66887372, 178.4329289, 1.322779744};

}  // namespace

void FittedCoefficients(double le, double rw, double& a, double& b, double& c) {
  const double x = model::Ln(model::Divide(le, rw)) / std::numbers::ln10;
  a = model::Finite(kCurveA.At(x));
  b = model::Finite(kCurveB.At(x));
  c = model::Finite(kCurveC.At(x));
}

model::Outcome FittedCoefficientsWithinRange(double le, double rw, double& a, double& b,
                                            double& c) {
  const double ratio = model::Divide(le, rw);
  model::Outcome outcome = RatioRangeOutcome(ratio);
  if (outcome.flag == model::kFine) {
    FittedCoefficients(le, rw, a, b, c);
    return outcome;
  }
  // Only a ratio the range check objected to gets here, so one not at or below the lower end is
  // taken at the upper.
  const double end = ratio <= kSmallestRatio ? kSmallestRatio : kLargestRatio;
  // With rw given as 1.0 the ratio formed inside is the end itself.
  FittedCoefficients(end, 1.0, a, b, c);
  outcome.message += "\nThe fitted curves were taken at Le/rw = " + model::RoundTripText(end) + ".";
  return outcome;
}

}  // namespace quenzo::analysis
