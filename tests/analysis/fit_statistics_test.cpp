#include "analysis/fit_statistics.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "analysis/conductivity.h"
#include "analysis/recovery_points.h"

namespace quenzo::analysis {
namespace {

using testing::TableOf;

// Three used points (0 s, ln Y 2), (10 s, 1.1), (20 s, 0) and two that the
// fit left out: one ignored, one with Y <= 0 still marked with weight 1.
model::RecoveryTable ThreeUsedPoints() {
  model::RecoveryTable table = TableOf({{"0", "a", 0, std::exp(2.0)},
                                        {"5", "b", 5, 40},
                                        {"10", "c", 10, std::exp(1.1)},
                                        {"15", "d", 15, -1},
                                        {"20", "e", 20, std::exp(0.0)}});
  table.weights.assign(table.points.size(), 1);
  table.weights[1] = 0;
  return table;
}

TEST(FitStatisticsTest, ThreePointsCheckedByHand) {
  // x̄ = 10, ȳ = 31/30; Sxx = 200, Sxy = -20, so slope -0.1; residuals
  // -1/30, 2/30, -1/30 give Σr² = 6/900; Σ(y - ȳ)² = 2.0066…
  const auto statistics = ComputeFitStatistics(ThreeUsedPoints(), -0.1);
  ASSERT_TRUE(statistics.has_value());
  EXPECT_EQ(statistics->n_used, 3);
  const double residual_squares = 6.0 / 900;
  const double syy =
      std::pow(2 - 31.0 / 30, 2) + std::pow(1.1 - 31.0 / 30, 2) + std::pow(31.0 / 30, 2);
  ASSERT_TRUE(statistics->r_squared.has_value());
  EXPECT_NEAR(*statistics->r_squared, 1 - residual_squares / syy, 1e-13);
  EXPECT_NEAR(*statistics->r_squared, 0.996678, 1e-6);
  ASSERT_TRUE(statistics->spread.has_value());
  const SlopeSpread& spread = *statistics->spread;
  EXPECT_NEAR(spread.slope_se, std::sqrt(residual_squares / 200), 1e-15);
  // Student's t at 0.975 with one degree of freedom is tan(0.475 π).
  EXPECT_NEAR(spread.t_quantile, std::tan(0.475 * M_PI), 1e-10);
  EXPECT_NEAR(spread.slope_low, -0.1 - 12.7062047 * 0.00577350, 1e-7);
  EXPECT_NEAR(spread.slope_high, -0.1 + 12.7062047 * 0.00577350, 1e-7);
}

TEST(FitStatisticsTest, TwoUsedPointsGiveTheirCountOnlyAndOneTimeNothing) {
  // Two points lie on their line whatever their scatter: an r² of 1 and a
  // spread of 0 would claim a certainty they do not have.
  model::RecoveryTable table = ThreeUsedPoints();
  table.weights[4] = 0;
  const auto two = ComputeFitStatistics(table, -0.09);
  ASSERT_TRUE(two.has_value());
  EXPECT_EQ(two->n_used, 2);
  EXPECT_FALSE(two->r_squared.has_value());
  EXPECT_FALSE(two->spread.has_value());

  model::RecoveryTable one_time =
      TableOf({{"1", "a", 60, 3}, {"1", "b", 60, 2}, {"1", "c", 60, 1}});
  one_time.weights.assign(one_time.points.size(), 1);
  EXPECT_FALSE(ComputeFitStatistics(one_time, 0).has_value());
}

TEST(FitStatisticsTest, FlatLineHasNoRSquared) {
  // ln(0.3) three times: their mean is not 0.3's logarithm to the last
  // bit, so the centred sums keep a trace of rounding that gave r² 0.
  for (const double y : {5.0, 0.3, 1.1}) {
    model::RecoveryTable table = TableOf({{"1", "a", 1, y}, {"2", "b", 2, y}, {"3", "c", 3, y}});
    table.weights.assign(table.points.size(), 1);
    const auto statistics = ComputeFitStatistics(table, 0);
    ASSERT_TRUE(statistics.has_value());
    EXPECT_FALSE(statistics->r_squared.has_value()) << y;
    ASSERT_TRUE(statistics->spread.has_value());
    EXPECT_NEAR(statistics->spread->slope_se, 0, 1e-15);
  }
}

TEST(FitStatisticsTest, LateTimesAndATinySlopeMatchLongDouble) {
  // Times near 1e6 s and a slope of -1e-9 /s: sums of x² and products
  // formed without centring would lose every digit of the residuals.
  model::RecoveryTable table = TableOf({});
  struct Used {
    double x;
    double ln_y;
  };
  std::vector<Used> used;
  for (int i = 0; i < 40; ++i) {
    model::RecoveryPoint& point = table.points.emplace_back();
    point.time = 1e6 + 0.5 * i;
    point.y = std::exp(3 - 1e-9 * point.time + 1e-12 * ((i * 7) % 5 - 2));
    used.push_back({point.time, std::log(point.y)});
  }
  table.weights.assign(table.points.size(), 1);
  long double mean_x = 0, mean_y = 0;
  for (const Used& point : used) {
    mean_x += point.x;
    mean_y += point.ln_y;
  }
  mean_x /= 40;
  mean_y /= 40;
  long double sxx = 0, sxy = 0, syy = 0;
  for (const Used& point : used) {
    sxx += (point.x - mean_x) * (point.x - mean_x);
    sxy += (point.x - mean_x) * (point.ln_y - mean_y);
    syy += (point.ln_y - mean_y) * (point.ln_y - mean_y);
  }
  const long double slope = sxy / sxx;
  long double residual_squares = 0;
  for (const Used& point : used) {
    const long double r = (point.ln_y - mean_y) - slope * (point.x - mean_x);
    residual_squares += r * r;
  }
  const long double r_squared = 1 - residual_squares / syy;
  const long double slope_se = std::sqrt(residual_squares / 38 / sxx);

  const auto statistics = ComputeFitStatistics(table, static_cast<double>(slope));
  ASSERT_TRUE(statistics.has_value());
  ASSERT_TRUE(statistics->r_squared.has_value());
  EXPECT_NEAR(*statistics->r_squared, static_cast<double>(r_squared), 1e-6);
  ASSERT_TRUE(statistics->spread.has_value());
  EXPECT_NEAR(statistics->spread->slope_se / static_cast<double>(slope_se), 1, 1e-6);
}

TEST(ConductivityIntervalTest, BoundsFromTheSlopeInterval) {
  model::AnalysisResult analysis;
  analysis.geometry.rc_effective_cm = 2.54;
  analysis.geometry.le_cm = 152.4;
  analysis.factors.ln_re_rw = 1.93134;
  SlopeSpread spread{.slope_low = -0.03, .slope_high = -0.01};
  ConductivityInterval interval = ComputeConductivityInterval(analysis, spread);
  EXPECT_DOUBLE_EQ(interval.low_cm_per_s, ConductivityForSlope(analysis, -0.01));
  EXPECT_DOUBLE_EQ(interval.high_cm_per_s, ConductivityForSlope(analysis, -0.03));
  EXPECT_GT(interval.high_cm_per_s, interval.low_cm_per_s);

  // A slope interval reaching 0 or above leaves the interval no lower bound.
  for (const double high : {0.0, 0.02}) {
    spread.slope_high = high;
    interval = ComputeConductivityInterval(analysis, spread);
    EXPECT_EQ(interval.low_cm_per_s, 0) << high;
    EXPECT_DOUBLE_EQ(interval.high_cm_per_s, ConductivityForSlope(analysis, -0.03));
  }
}

}  // namespace
}  // namespace quenzo::analysis
