/*
 * Checks the path from a well geometry to ln(Re/rw) in three stages: the coefficient lookup, the
 * ln(Re/rw) formula, and the call that runs both and fills the factors with numbers, texts and a
 * range flag. The first two are called directly and throw model::Fault on bad input. The combined
 * call reports an outcome instead, and its message boxes are read back from a headless desktop.
 * Expected values are worked out in the tests from table points and from the formula itself.
 */
#include "analysis/geometry_factors.h"

#include <gtest/gtest.h>

#include <cmath>

#include "analysis/coefficient_lookup.h"
#include "analysis/ln_re_rw.h"
#include "model/fault.h"
#include "support/shown_boxes.h"
#include "toolkit/headless_desktop.h"

namespace quenzo::analysis {
namespace {

// Compared whole with the outcome's message, so a change of wording in the lookup must be repeated
// here.
constexpr char kSmallestMessage[] =
    "Le/rw ratio is smaller than smallest value in Bouwer-Rice paper. Smallest values for A, B "
    "and C given by Bouwer-Rice are being used.";
constexpr char kLargestMessage[] =
    "Le/rw ratio is larger than largest value in Bouwer-Rice paper. Largest values for A, B and "
    "C given by Bouwer-Rice are being used.";

// One Le/rw ratio with the coefficients, flag and message it must give. An empty message goes with
// kFine.
struct LookupCase {
  double ratio;
  double a, b, c;
  model::Flag flag;
  const char* message;
};

class LookUpCoefficientsTest : public ::testing::TestWithParam<LookupCase> {};

TEST_P(LookUpCoefficientsTest, InterpolatesEachTableOrTakesItsEnds) {
  const LookupCase& expected = GetParam();
  // No expected coefficient is -1, so an output the lookup failed to write would show up.
  double a = -1, b = -1, c = -1;
  // rw of 2 so that the ratio is formed by a real division.
  const model::Outcome outcome = LookUpCoefficients(expected.ratio * 2, 2, a, b, c);
  EXPECT_NEAR(a, expected.a, 1e-12);
  EXPECT_NEAR(b, expected.b, 1e-12);
  EXPECT_NEAR(c, expected.c, 1e-12);
  EXPECT_EQ(outcome.flag, expected.flag);
  EXPECT_EQ(outcome.message, expected.message);
}

// Each expected value is start + rise * (ratio - left) / width for the interval holding the ratio.
// For ratio 100, A lies between 2.7 at 40 and 5.3 at 150, giving 2.7 + 2.6 * 60 / 110 = 4.118,
// while B and C have table points right at 100. The three tables break at different ratios, so one
// ratio can be a point in one table and inside an interval in another.
INSTANTIATE_TEST_SUITE_P(
    Ratios, LookUpCoefficientsTest,
    ::testing::Values(
        // Linear in Le/rw, each table with its own points.
        LookupCase{100, 2.7 + 2.6 * 60 / 110, 0.7, 4.2, model::kFine, ""},
        LookupCase{15, 2.0, 0.2 + 0.1 * 11.2 / 16.2, 0.7 + 1.3 * 11.2 / 26.2, model::kFine, ""},
        // A point shared by two intervals of A, inside an interval of B and C.
        LookupCase{40, 2.7, 0.3 + 0.3 * 20 / 60, 2.0 + 2.2 * 10 / 70, model::kFine, ""},
        LookupCase{1999, 9.7 - 1.3 / 1400, 3.3 - 0.7 / 1200, 13.2 - 2.2 / 1400, model::kFine, ""},
        LookupCase{3.81, 1.7 + 0.3 * 0.01 / 11.2, 0.2 + 0.1 * 0.01 / 16.2, 0.7 + 1.3 * 0.01 / 26.2,
                   model::kFine, ""},
        // The ends belong to the range warning, equal included.
        LookupCase{3.8, 1.7, 0.2, 0.7, model::kWarning, kSmallestMessage},
        LookupCase{0.5, 1.7, 0.2, 0.7, model::kWarning, kSmallestMessage},
        LookupCase{2000, 9.7, 3.3, 13.2, model::kWarning, kLargestMessage},
        LookupCase{1e9, 9.7, 3.3, 13.2, model::kWarning, kLargestMessage}));

// The ratio is formed before a coefficient is chosen, so a radius of 0 raises a fault and the
// three outputs keep the 0 they started with.
TEST(LookUpCoefficientsFaultTest, ZeroRadiusRaisesAndFindsNoCoefficient) {
  double a = 0, b = 0, c = 0;
  try {
    LookUpCoefficients(152.4, 0, a, b, c);
    FAIL() << "no fault";
  } catch (const model::Fault& fault) {
    EXPECT_EQ(fault.code(), model::FaultCode::kDivisionByZero);
  }
  EXPECT_EQ(a, 0);
  EXPECT_EQ(b, 0);
  EXPECT_EQ(c, 0);
}

// H 20 ft, Lw 10 ft, Le 5 ft, rw 4 in, in cm.
constexpr double kH = 609.6, kLw = 304.8, kLe = 152.4, kRw = 10.16;
// The table values for Le/rw = 152.4 / 10.16 = 15, written out so that the ln(Re/rw) tests do not
// depend on the lookup.
constexpr double kA = 2.0, kB = 0.2 + 0.1 * 11.2 / 16.2, kC = 0.7 + 1.3 * 11.2 / 26.2;

// Reference formula for a well that ends above the aquifer bottom, with no upper limit on ln((H -
// Lw)/rw). It needs h > lw and lw different from rw.
double PartiallyPenetrating(double h, double le, double lw, double rw, double a, double b) {
  return 1 / (1.1 / std::log(lw / rw) + (a + b * std::log((h - lw) / rw)) / (le / rw));
}

// Lw/rw and (H - Lw)/rw are both 30, with ln 30 = 3.4012. The first term is 1.1 / 3.4012 = 0.3234,
// the second (2.0 + 0.26914 * 3.4012) / 15 = 0.1944, and 1 / 0.5178 = 1.9313.
TEST(ComputeLnReRwTest, WorkedExample) {
  EXPECT_NEAR(ComputeLnReRw(kH, kLe, kLw, kRw, kA, kB, kC), 1.93134, 5e-6);
}

// The two depths lie on either side of the 0.001 cm limit that selects the formula: C alone below
// it, A and B above it.
TEST(ComputeLnReRwTest, FullyPenetratingBelowAThousandthOfACentimetre) {
  const double t = 1.1 / std::log(kLw / kRw);
  // 0.0005 cm: the well reaches the bottom, C alone counts.
  EXPECT_DOUBLE_EQ(ComputeLnReRw(kLw + 0.0005, kLe, kLw, kRw, kA, kB, kC),
                   1 / (t + kC / (kLe / kRw)));
  // 0.002 cm: partially penetrating, with a strongly negative ln((H - Lw)/rw).
  const double partial = ComputeLnReRw(kLw + 0.002, kLe, kLw, kRw, kA, kB, kC);
  // Confirms that the chosen depth really gives the strongly negative logarithm, about -8.5, so
  // the next check covers that case.
  EXPECT_LT(std::log(0.002 / kRw), -8);
  EXPECT_DOUBLE_EQ(partial, PartiallyPenetrating(kLw + 0.002, kLe, kLw, kRw, kA, kB));
}

// With ln 5000 = 8.52 the result is about 1.64. Limiting the logarithm to 6 would give about 1.77,
// so the last check shows that the two formulas differ enough here for the comparison to mean
// something.
TEST(ComputeLnReRwTest, DeepAquiferTermIsNotCapped) {
  const double h = kLw + kRw * 5000;  // ln((H - Lw)/rw) = ln 5000 = 8.5
  const double uncapped = PartiallyPenetrating(h, kLe, kLw, kRw, kA, kB);
  const double capped_at_six = 1 / (1.1 / std::log(kLw / kRw) + (kA + kB * 6) / (kLe / kRw));
  EXPECT_DOUBLE_EQ(ComputeLnReRw(h, kLe, kLw, kRw, kA, kB, kC), uncapped);
  EXPECT_LT(uncapped, capped_at_six - 0.05);
}

// Lw equal to rw makes ln(Lw/rw) = 0, which then divides 1.1. H below Lw asks for the logarithm of
// a negative number, as 0.002 cm is too much to count as fully penetrating. An rw of 0 fails in
// the ratio Lw/rw.
TEST(ComputeLnReRwTest, ImpossibleGeometryRaisesItsFault) {
  struct Case {
    const char* what;
    double h, lw, rw;
    model::FaultCode code;
  };
  for (const Case& c : {
           Case{"Lw equal to rw", kH, kRw, kRw, model::FaultCode::kDivisionByZero},
           Case{"H below Lw", kLw - 0.002, kLw, kRw, model::FaultCode::kInvalidArgument},
           Case{"rw of 0", kH, kLw, 0, model::FaultCode::kDivisionByZero},
       }) {
    try {
      ComputeLnReRw(c.h, kLe, c.lw, c.rw, kA, kB, kC);
      // ADD_FAILURE does not return, so the remaining cases still run.
      ADD_FAILURE() << c.what << ": no fault";
    } catch (const model::Fault& fault) {
      EXPECT_EQ(fault.code(), c.code) << c.what;
    }
  }
}

// Starts each test from the worked geometry with Le/rw = 15. Tests change only the fields they
// need, and the factors and desktop are new for each test.
class ComputeGeometryFactorsTest : public ::testing::Test {
 protected:
  ComputeGeometryFactorsTest() {
    geometry_.h_cm = kH;
    geometry_.lw_cm = kLw;
    geometry_.le_cm = kLe;
    geometry_.rw_cm = kRw;
  }

  model::GeometryValues geometry_;
  model::BouwerRiceFactors factors_;
  toolkit::HeadlessDesktop desktop_;
};

TEST_F(ComputeGeometryFactorsTest, WorkedExampleWithItsTexts) {
  EXPECT_EQ(quenzo::testing::Shown(desktop_, ComputeGeometryFactors(geometry_, factors_)), model::Outcome{});
  EXPECT_NEAR(factors_.le_rw, 15, 1e-12);
  EXPECT_DOUBLE_EQ(factors_.a, 2.0);
  EXPECT_NEAR(factors_.b, 0.26914, 5e-6);
  EXPECT_NEAR(factors_.c, 1.25573, 5e-6);
  EXPECT_NEAR(factors_.ln_re_rw, 1.93134, 5e-6);
  EXPECT_EQ(factors_.le_rw_text, "15.0");
  EXPECT_EQ(factors_.a_text, "2.0");
  EXPECT_EQ(factors_.b_text, "0.269");
  EXPECT_EQ(factors_.c_text, "1.26");
  EXPECT_EQ(factors_.ln_re_rw_text, "1.93");
  EXPECT_EQ(factors_.range_flag, model::kFine);
  EXPECT_EQ(factors_.range_message, "");
  EXPECT_TRUE(desktop_.Messages().empty());
}

// Le/rw is exactly 2000 here, the upper end of the tables. The warning goes into both the outcome
// and the factors, yet ln(Re/rw) is still computed and no box appears.
TEST_F(ComputeGeometryFactorsTest, RatioAtAnEndKeepsTheRangeWarningAndGoesOn) {
  geometry_.le_cm = 2000 * kRw;
  geometry_.lw_cm = geometry_.le_cm;
  geometry_.h_cm = 2 * geometry_.le_cm;
  const model::Outcome outcome = quenzo::testing::Shown(desktop_, ComputeGeometryFactors(geometry_, factors_));
  EXPECT_EQ(outcome.flag, model::kWarning);
  EXPECT_EQ(outcome.message, kLargestMessage);
  EXPECT_EQ(factors_.range_flag, model::kWarning);
  EXPECT_EQ(factors_.range_message, kLargestMessage);
  EXPECT_EQ(factors_.c_text, "13.2");
  EXPECT_GT(factors_.ln_re_rw, 0);
  EXPECT_TRUE(desktop_.Messages().empty());
}

// A fault shows the common fault message and reports flag 1, so that a K of 0
// built on ln(Re/rw) = 0 never passes as a result.
TEST_F(ComputeGeometryFactorsTest, FaultInLnReRwShowsTheMessageAndReportsAnError) {
  // Lw = rw makes ln(Lw/rw) zero, so the fault comes after the lookup. Le = rw gives a ratio of 1,
  // below 3.8, which is why the range warning and an A of 1.7 are already in place.
  geometry_.lw_cm = kRw;
  geometry_.le_cm = kRw;
  const model::Outcome outcome = quenzo::testing::Shown(desktop_, ComputeGeometryFactors(geometry_, factors_));
  EXPECT_EQ(outcome, (quenzo::testing::FaultShown(model::kError, "11 Division by zero")));
  ASSERT_EQ(desktop_.Messages().size(), 1u);
  EXPECT_EQ(desktop_.Messages()[0].text, "11 Division by zero");
  EXPECT_EQ(desktop_.Messages()[0].title, toolkit::kApplicationTitle);
  EXPECT_FALSE(desktop_.Waiting());
  EXPECT_EQ(factors_.ln_re_rw, 0);
  EXPECT_EQ(factors_.ln_re_rw_text, "");
  // What came before the fault is kept.
  EXPECT_EQ(factors_.range_flag, model::kWarning);
  EXPECT_EQ(factors_.a_text, "1.7");
}

// A geometry whose ln(Re/rw) comes out negative would give a negative K:
// the preparation stops with a message instead, and no box is shown here.
TEST_F(ComputeGeometryFactorsTest, ALnReRwNotAboveZeroStopsWithItsMessage) {
  // rw stays at 10.16 cm from the fixture. In the first case ln(10 / 10.16) = -0.016, so t is
  // about -69 and outweighs the positive second term of about 3.4.
  struct Case {
    const char* what;
    double h, lw, le;
  };
  for (const Case& c : {
           // The complete run in cm: Lw below rw makes t negative.
           Case{"Lw below rw", 20, 10, 5},
           // ln((H - Lw)/rw) of -9 outweighs t through B, Le/rw being tiny.
           Case{"H - Lw far below rw", 20.001, 20, 0.1},
       }) {
    SCOPED_TRACE(c.what);
    model::GeometryValues geometry = geometry_;
    geometry.h_cm = c.h;
    geometry.lw_cm = c.lw;
    geometry.le_cm = c.le;
    model::BouwerRiceFactors factors;
    // Makes sure the case really gives a negative value before the combined call is tested. Both
    // Le/rw ratios are below 3.8, hence the lowest coefficients 1.7, 0.2 and 0.7.
    EXPECT_LT(ComputeLnReRw(c.h, c.le, c.lw, kRw, 1.7, 0.2, 0.7), 0);
    const model::Outcome outcome = quenzo::testing::Shown(desktop_, ComputeGeometryFactors(geometry, factors));
    EXPECT_EQ(outcome.flag, model::kError);
    EXPECT_EQ(outcome.message,
              "The well geometry gives ln(Re/rw) <= 0, so K cannot be computed. Check that Lw is "
              "larger than rw and that H, Lw and dw are in the right units.");
    // The negative value is not handed on: number and text stay as they were before the call.
    EXPECT_EQ(factors.ln_re_rw, 0);
    EXPECT_EQ(factors.ln_re_rw_text, "");
  }
  EXPECT_TRUE(desktop_.Messages().empty());
}

// With rw = 0 the ratio Le/rw itself fails, so neither coefficients, texts nor a range warning are
// set.
TEST_F(ComputeGeometryFactorsTest, FaultInTheLookupLeavesTheCoefficientsAtZero) {
  geometry_.rw_cm = 0;
  // Switched on beforehand so that the later check proves the fault handling turns the wait cursor
  // off.
  desktop_.SetWaitCursor(true);
  const model::Outcome outcome = quenzo::testing::Shown(desktop_, ComputeGeometryFactors(geometry_, factors_));
  EXPECT_EQ(outcome.flag, model::kError);
  ASSERT_EQ(desktop_.Messages().size(), 1u);
  EXPECT_EQ(desktop_.Messages()[0].text, "11 Division by zero");
  EXPECT_FALSE(desktop_.Waiting());
  EXPECT_EQ(factors_.a, 0);
  EXPECT_EQ(factors_.b, 0);
  EXPECT_EQ(factors_.c, 0);
  EXPECT_EQ(factors_.a_text, "");
  EXPECT_EQ(factors_.range_flag, model::kFine);
}

}  // namespace
}  // namespace quenzo::analysis
