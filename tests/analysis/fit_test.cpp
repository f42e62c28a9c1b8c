/*
 * Checks the straight-line fit, the conductivity formula and RunFit, which joins the two.
 * LeastSquaresLine and ComputeConductivity report trouble by throwing model::Fault. RunFit turns
 * such a fault into a message box, puts zeros in place of the figures that failed and still ends
 * as fine. Too few usable points is a different matter: it ends as an error and the previous fit
 * and K stay.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "analysis/conductivity.h"
#include "analysis/fit_run.h"
#include "analysis/least_squares_line.h"
#include "analysis/recovery_points.h"
#include "analysis/weight_grid_fill.h"
#include "model/fault.h"
#include "model/session.h"
#include "support/shown_boxes.h"
#include "toolkit/headless_desktop.h"

namespace quenzo::analysis {
namespace {

using testing::TableOf;

TEST(LeastSquaresLineTest, TwoPointsGiveTheLineThroughThem) {
  // A third point of weight 0 adds nothing.
  const std::vector<double> x{30, 90, 55};
  // 15.24 is a quarter of 60.96, so the slope is ln(0.25) / 60. The third value, 40, lies far off
  // the line, so any influence of the point would show.
  const std::vector<double> y{std::log(60.96), std::log(15.24), 40};
  const std::vector<double> w{1, 1, 0};
  double slope = 0, intercept = 0;
  LeastSquaresLine(x, y, w, slope, intercept);
  const double expected_slope = (y[1] - y[0]) / (x[1] - x[0]);
  EXPECT_NEAR(slope, expected_slope, 1e-15);
  EXPECT_NEAR(intercept, y[0] - expected_slope * x[0], 1e-13);
}

TEST(LeastSquaresLineTest, OrdinaryLeastSquaresOverTheUsedPoints) {
  const std::vector<double> x{0, 1, 2, 3, 4};
  const std::vector<double> y{1.0, 0.4, 0.2, -0.7, -1.1};
  const std::vector<double> w{1, 1, 1, 1, 1};
  double slope = 0, intercept = 0;
  LeastSquaresLine(x, y, w, slope, intercept);
  // Σx = 10, Σx² = 30, Σy = -0.2, Σxy = -5.7 over five points.
  EXPECT_NEAR(slope, (5 * -5.7 - 10 * -0.2) / (5 * 30 - 100.0), 1e-14);
  // The sums give a slope of (-28.5 + 2) / 50 = -0.53 and an intercept of (-0.2 + 5.3) / 5 = 1.02.
  EXPECT_NEAR(intercept, (-0.2 - slope * 10) / 5, 1e-14);
}

// Cancellation in the sums would leave a slope of about 1e-17 of either sign.
TEST(LeastSquaresLineTest, UsedPointsAtOneHeightGiveAFlatLineExactly) {
  const double level = std::log(0.3 * 30.48);
  struct Case {
    const char* what;
    std::size_t points;
  };
  for (const Case& c : {Case{"two points", 2}, Case{"three points", 3},
                        Case{"200,000 points", 200000}}) {
    std::vector<double> x, y, w;
    for (std::size_t i = 0; i < c.points; ++i) {
      // Times in seconds at steps of a tenth of a minute: 6, 12, 18 and so on. Few of the products
      // are exact, and over 200,000 points the rounding adds up.
      x.push_back(0.1 * static_cast<double>(i + 1) * 60);
      y.push_back(level);
      w.push_back(1);
    }
    // An ignored point elsewhere changes nothing.
    x.push_back(5);
    y.push_back(4);
    w.push_back(0);
    // Nonzero start values show that both results are really written.
    double slope = 7, intercept = 7;
    LeastSquaresLine(x, y, w, slope, intercept);
    // An exact comparison on purpose: a tiny slope of either sign would not be a flat line.
    EXPECT_EQ(slope, 0) << c.what;
    EXPECT_EQ(intercept, level) << c.what;
  }
}

TEST(LeastSquaresLineTest, UsedPointsAtOneTimeAreADivisionByZero) {
  struct Case {
    const char* what;
    std::vector<double> x;
  };
  // The fourth point, at 55 s, has weight 0; if it counted, the times would differ and there would
  // be no fault. The 0.1 s case means that comparing d with exactly 0 is not enough to detect
  // equal times.
  for (const Case& c : {Case{"all at 30 s: d is 0", {30, 30, 30, 55}},
                        Case{"all at 0 s: S_xx is 0", {0, 0, 0, 55}},
                        // Rounding leaves d at -4.4e-16 here, not 0.
                        Case{"all at 0.1 s", {0.1, 0.1, 0.1, 55}}}) {
    const std::vector<double> y{1, 2, 3, 4};
    const std::vector<double> w{1, 1, 1, 0};
    double slope = 7, intercept = 7;
    try {
      LeastSquaresLine(c.x, y, w, slope, intercept);
      // Unlike FAIL, this does not leave the test, so the remaining cases still run.
      ADD_FAILURE() << c.what << ": no fault";
    } catch (const model::Fault& fault) {
      EXPECT_EQ(fault.code(), model::FaultCode::kDivisionByZero) << c.what;
    }
  }
}

// The figures of the complete run: rc 2.54 cm, Le 152.4 cm.
model::AnalysisResult CompleteRunFactors() {
  model::AnalysisResult analysis;
  analysis.geometry.rc_effective_cm = 2.54;
  analysis.geometry.le_cm = 152.4;
  // With the slope, these three values are all that the K formula takes.
  analysis.factors.ln_re_rw = 1.9313377;
  return analysis;
}

TEST(ComputeConductivityTest, BouwerRiceFormulaInCmPerSecond) {
  model::AnalysisResult analysis = CompleteRunFactors();
  analysis.fit.slope = std::log(0.5) / 30;
  ComputeConductivity(analysis);
  EXPECT_NEAR(analysis.k_cm_per_s, 9.4453e-4, 5e-8);
  // K = rc² · -slope · ln(Re/Rw) / (2 Le), here 6.4516 · 0.0231049 · 1.93134 / 304.8. The minus
  // sign makes K positive for a falling line.
  EXPECT_DOUBLE_EQ(analysis.k_cm_per_s,
                   2.54 * 2.54 * -analysis.fit.slope * 1.9313377 / (2 * 152.4));

  // A rising line is not checked here: K comes out negative.
  analysis.fit.slope = 0.01;
  // The same formula with slope 0.01 gives about -4.1e-4.
  ComputeConductivity(analysis);
  EXPECT_LT(analysis.k_cm_per_s, 0);
}

TEST(ComputeConductivityTest, OverflowRaisesAndLeavesK) {
  model::AnalysisResult analysis = CompleteRunFactors();
  analysis.k_cm_per_s = 0.5;
  analysis.fit.slope = -1e300;
  // Squared this is 1e20; times 1e300 it passes the largest double, about 1.8e308.
  analysis.geometry.rc_effective_cm = 1e10;
  try {
    ComputeConductivity(analysis);
    FAIL() << "no fault";
  } catch (const model::Fault& fault) {
    EXPECT_EQ(fault.code(), model::FaultCode::kOverflow);
  }
  // K may be assigned only once the result is known to be finite, so the old value survives the
  // throw.
  EXPECT_EQ(analysis.k_cm_per_s, 0.5);
}

class RunFitTest : public ::testing::Test {
 protected:
  // Times 30, 60, 90 s; Y 60.96, 30.48, 15.24 cm: the readings of the
  // complete run.
  void Prepare(model::RecoveryTable table) {
    // Assigned before the recovery table, which this would otherwise wipe out. The cast limits the
    // assignment to the AnalysisResult part of the session's analysis.
    static_cast<model::AnalysisResult&>(session_.analysis) = CompleteRunFactors();
    session_.analysis.recovery = std::move(table);
    FillWeightGrid(session_.analysis.recovery, session_.weight_grid);
    for (int row = 1; row < session_.weight_grid.Rows(); ++row) {
      // RunFit goes by the marks in the grid, so each row is set to "Use" whatever the fill put
      // there.
      session_.weight_grid.SetMark(row, "Use");
    }
  }

  model::Session session_;
  toolkit::HeadlessDesktop desktop_;
};

TEST_F(RunFitTest, FitsLnYInCmAgainstSecondsThenK) {
  // Each row holds the time and level as text, then the time in seconds and Y in centimetres.
  Prepare(TableOf({{"0.5", "12", 30, 60.96}, {"1", "11", 60, 30.48}, {"1.5", "10.5", 90, 15.24}}));
  EXPECT_EQ(quenzo::testing::Shown(desktop_, RunFit(session_)), model::Outcome{});
  const model::FitResult& fit = session_.analysis.fit;
  EXPECT_NEAR(fit.slope, std::log(0.5) / 30, 1e-15);
  EXPECT_NEAR(fit.intercept, std::log(121.92), 1e-13);
  EXPECT_EQ(fit.used_count, 3);
  EXPECT_NEAR(session_.analysis.k_cm_per_s, 9.4453e-4, 5e-8);
  EXPECT_TRUE(desktop_.Messages().empty());
}

TEST_F(RunFitTest, FaultInTheLineGivesZerosAndTheRunGoesOn) {
  // Two points with Y > 0 pass the count, but both are at 30 s, so the fault comes from the line
  // itself.
  Prepare(TableOf({{"0.5", "12", 30, 60.96}, {"0.5", "11", 30, 30.48}}));
  // Leftovers of an earlier run, none of which may survive this one.
  session_.analysis.fit = {.slope = -0.3, .intercept = 2, .used_count = 5};
  session_.analysis.k_cm_per_s = 0.25;
  // Switched on as during a real run; it must be off again once the box has been shown.
  desktop_.SetWaitCursor(true);
  EXPECT_EQ(quenzo::testing::Shown(desktop_, RunFit(session_)),
            (quenzo::testing::FaultShown(model::kFine, "11 Division by zero")));
  ASSERT_EQ(desktop_.Messages().size(), 1u);
  EXPECT_EQ(desktop_.Messages()[0].text, "11 Division by zero");
  EXPECT_FALSE(desktop_.Waiting());
  EXPECT_EQ(session_.analysis.fit.slope, 0);
  EXPECT_EQ(session_.analysis.fit.intercept, 0);
  // The count belongs to this run: two points were used even though no line came of them.
  EXPECT_EQ(session_.analysis.fit.used_count, 2);
  EXPECT_EQ(session_.analysis.k_cm_per_s, 0);
}

TEST_F(RunFitTest, FaultInKShowsTheMessageAndKOfThisRunIsZero) {
  // A slope near -7e152 per second and a huge casing.
  Prepare(TableOf({{"1", "12", 1e-150, 1e300}, {"2", "11", 2e-150, 1}}));
  // ln Y drops by about 691 within 1e-150 s. The casing radius squared is 1e160, and times 7e152
  // that exceeds the range of a double.
  session_.analysis.geometry.rc_effective_cm = 1e80;
  session_.analysis.k_cm_per_s = 0.25;
  EXPECT_EQ(quenzo::testing::Shown(desktop_, RunFit(session_)), (quenzo::testing::FaultShown(model::kFine, "6 Overflow")));
  ASSERT_EQ(desktop_.Messages().size(), 1u);
  EXPECT_EQ(desktop_.Messages()[0].text, "6 Overflow");
  // The line itself succeeded and is kept; only K falls back to 0, and not to the 0.25 of the run
  // before.
  EXPECT_LT(session_.analysis.fit.slope, -1e152);
  EXPECT_EQ(session_.analysis.k_cm_per_s, 0);
}

TEST_F(RunFitTest, TooFewPointsKeepTheLastFitAndK) {
  // The second point has Y = 0, which has no logarithm, so one valid point is left of the two
  // marked "Use".
  Prepare(TableOf({{"0.5", "12", 30, 60.96}, {"1", "10", 60, 0}}));
  session_.analysis.fit = {.slope = -0.3, .intercept = 2, .used_count = 5};
  session_.analysis.k_cm_per_s = 0.25;
  const model::Outcome outcome = quenzo::testing::Shown(desktop_, RunFit(session_));
  EXPECT_EQ(outcome.flag, model::kError);
  EXPECT_EQ(outcome.message,
            "Less than 2 valid (Y>0) data points have been selected (Use) for parameter "
            "estimation. Hydraulic conductivity cannot be estimated.");
  // Unlike after a fault, the earlier figures stay untouched.
  EXPECT_EQ(session_.analysis.fit.slope, -0.3);
  EXPECT_EQ(session_.analysis.fit.intercept, 2);
  EXPECT_EQ(session_.analysis.k_cm_per_s, 0.25);
  // The ignore list is updated even though the fit is refused: the point with Y = 0 is entered as
  // "1" followed by "10".
  EXPECT_EQ(session_.record.ignore_list, (std::vector<std::string>{"110"}));
  // The message travels in the outcome; RunFit opens no box for it.
  EXPECT_TRUE(desktop_.Messages().empty());
}

}  // namespace
}  // namespace quenzo::analysis
