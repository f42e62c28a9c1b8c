#include "analysis/fitted_coefficients.h"

#include <gtest/gtest.h>

#include <cmath>

#include "analysis/geometry_factors.h"
#include "model/fault.h"
#include "support/shown_boxes.h"
#include "toolkit/headless_desktop.h"

namespace quenzo::analysis {
namespace {

constexpr double kFt = 30.48;
constexpr double kIn = 2.54;

// A published falling-head test: Le 10 ft, Lw 17.92 ft, H 18.92 ft, dw 8.25 in.
model::GeometryValues PublishedGeometry() {
  model::GeometryValues geometry;
  geometry.h_cm = 18.92 * kFt;
  geometry.lw_cm = 17.92 * kFt;
  geometry.le_cm = 10 * kFt;
  geometry.rw_cm = 8.25 / 2 * kIn;
  return geometry;
}

TEST(FittedCoefficientsTest, PublishedCaseGivesItsCoefficientsAndFactor) {
  const model::GeometryValues geometry = PublishedGeometry();
  model::BouwerRiceFactors factors;
  toolkit::HeadlessDesktop desktop;
  const model::Outcome outcome =
      quenzo::testing::Shown(desktop, ComputeGeometryFactors(
                                          geometry, factors,
                                          {.coefficients = model::CoefficientSource::kFitted}));
  EXPECT_EQ(outcome, model::Outcome{});
  EXPECT_NEAR(factors.le_rw, 29.09, 0.005);
  EXPECT_NEAR(factors.a, 2.530, 0.0005);
  EXPECT_NEAR(factors.b, 0.421, 0.0005);
  EXPECT_NEAR(factors.c, 2.066, 0.0005);
  EXPECT_NEAR(factors.ln_re_rw, 2.627, 0.0005);
  EXPECT_EQ(factors.a_text, "2.53");
  EXPECT_EQ(factors.range_flag, model::kFine);
  EXPECT_TRUE(desktop.Messages().empty());

  // The tables stay the default and give other coefficients.
  model::BouwerRiceFactors tables;
  quenzo::testing::Shown(desktop, ComputeGeometryFactors(geometry, tables));
  EXPECT_NEAR(tables.a, 2.0 + 0.7 * (29.0909090909 - 15) / 25, 1e-9);
}

TEST(FittedCoefficientsTest, EachCurveChangesBranchAtItsSwitchWithoutAJump) {
  // log10(Le/rw) at the switches of A, B and C: the two branches meet there
  // to within the rounding of the published constants.
  double a = 0, b = 0, c = 0;
  const auto at = [&](double x) { FittedCoefficients(std::pow(10, x), 1, a, b, c); };
  at(2.554422663 - 1e-9);
  const double a_low = a;
  at(2.554422663);
  EXPECT_NEAR(a, 7.39255, 1e-5);
  EXPECT_NEAR(a, a_low, 1e-5);
  at(2.596774459 - 1e-9);
  const double b_low = b;
  at(2.596774459);
  EXPECT_NEAR(b, 1.89436, 1e-5);
  EXPECT_NEAR(b, b_low, 2e-5);
  at(2.200426117 - 1e-9);
  const double c_low = c;
  at(2.200426117);
  EXPECT_NEAR(c, 5.95521, 1e-5);
  EXPECT_NEAR(c, c_low, 1e-5);
  // Far out the curves approach their limits rather than ending.
  at(10);
  EXPECT_NEAR(a, 11.00393028, 1e-3);
  EXPECT_NEAR(b, 4.133124586, 1e-3);
  EXPECT_NEAR(c, 15.66887372, 1e-3);
}

TEST(FittedCoefficientsTest, ARatioThatIsNotPositiveRaises) {
  double a = 1, b = 1, c = 1;
  EXPECT_THROW(FittedCoefficients(0, 10, a, b, c), model::Fault);
  EXPECT_THROW(FittedCoefficients(5, 0, a, b, c), model::Fault);
  EXPECT_EQ(a, 1);
}

}  // namespace
}  // namespace quenzo::analysis
