#include "analysis/fit_statistics.h"

#include <boost/math/distributions/students_t.hpp>
#include <cmath>

#include "analysis/conductivity.h"

namespace quenzo::analysis {
namespace {

// Calls visit(x, y) with the time in seconds and ln(Y in cm) of each used
// point, as the fit took them.
template <typename Visit>
void ForEachUsedPoint(const model::RecoveryTable& table, Visit visit) {
  for (std::size_t i = 0; i < table.points.size(); ++i) {
    const double y_cm = model::YCentimetres(table, table.points[i]);
    if (model::Weight(table, i) != 1 || !(y_cm > 0)) continue;
    visit(model::TimeSeconds(table, table.points[i]), model::LnOfPositive(y_cm));
  }
}

}  // namespace

std::optional<FitStatistics> ComputeFitStatistics(const model::RecoveryTable& table, double slope) {
  int n = 0;
  double sum_x = 0;
  double sum_y = 0;
  double x_first = 0;
  bool one_time = true;
  double y_first = 0;
  bool flat = true;
  ForEachUsedPoint(table, [&](double x, double y) {
    if (n == 0) {
      x_first = x;
      y_first = y;
    }
    one_time = one_time && x == x_first;
    flat = flat && y == y_first;
    ++n;
    sum_x += x;
    sum_y += y;
  });
  if (n < 2 || one_time) return std::nullopt;
  if (n == 2) return FitStatistics{.n_used = n};
  const double mean_x = sum_x / n;
  const double mean_y = sum_y / n;
  double sxx = 0;
  double syy = 0;
  double residual_squares = 0;
  ForEachUsedPoint(table, [&](double x, double y) {
    const double dx = x - mean_x;
    const double dy = y - mean_y;
    // The least-squares line passes through the means, so the residual
    // y - (slope x + intercept) is dy - slope dx, without the large terms.
    const double residual = dy - slope * dx;
    sxx += dx * dx;
    syy += dy * dy;
    residual_squares += residual * residual;
  });
  if (!(sxx > 0)) return std::nullopt;

  FitStatistics statistics{.n_used = n};
  // Used points of one height make the line flat with nothing to explain,
  // whatever rounding leaves in their sums.
  if (!flat && syy > 0) {
    const double r_squared = 1 - residual_squares / syy;
    if (std::isfinite(r_squared)) statistics.r_squared = r_squared;
  }
  SlopeSpread spread;
  spread.slope_se = std::sqrt(residual_squares / (n - 2) / sxx);
  const boost::math::students_t distribution(n - 2);
  spread.t_quantile = boost::math::quantile(distribution, 0.975);
  spread.slope_low = slope - spread.t_quantile * spread.slope_se;
  spread.slope_high = slope + spread.t_quantile * spread.slope_se;
  if (std::isfinite(spread.slope_low) && std::isfinite(spread.slope_high)) {
    statistics.spread = spread;
  }
  return statistics;
}

ConductivityInterval ComputeConductivityInterval(const model::AnalysisResult& analysis,
                                                 const SlopeSpread& spread) {
  ConductivityInterval interval;
  if (spread.slope_high < 0) {
    interval.low_cm_per_s = ConductivityForSlope(analysis, spread.slope_high);
  }
  interval.high_cm_per_s = ConductivityForSlope(analysis, spread.slope_low);
  return interval;
}

}  // namespace quenzo::analysis
