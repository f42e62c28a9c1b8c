#include "analysis/fit_statistics.h"

#include <boost/math/distributions/students_t.hpp>
#include <cmath>

#include "analysis/conductivity.h"

namespace quenzo::analysis {
namespace {

bool Used(const model::RecoveryPoint& point) { return point.weight == 1 && point.y_cm > 0; }

}  // namespace

std::optional<FitStatistics> ComputeFitStatistics(const model::RecoveryTable& table, double slope) {
  int n = 0;
  double sum_x = 0;
  double sum_y = 0;
  for (const model::RecoveryPoint& point : table.points) {
    if (!Used(point)) continue;
    ++n;
    sum_x += point.time_seconds;
    sum_y += point.ln_y_cm;
  }
  if (n <= 2) return std::nullopt;
  const double mean_x = sum_x / n;
  const double mean_y = sum_y / n;
  double sxx = 0;
  double syy = 0;
  double residual_squares = 0;
  for (const model::RecoveryPoint& point : table.points) {
    if (!Used(point)) continue;
    const double dx = point.time_seconds - mean_x;
    const double dy = point.ln_y_cm - mean_y;
    // The least-squares line passes through the means, so the residual
    // y - (slope x + intercept) is dy - slope dx, without the large terms.
    const double residual = dy - slope * dx;
    sxx += dx * dx;
    syy += dy * dy;
    residual_squares += residual * residual;
  }
  if (!(sxx > 0)) return std::nullopt;

  FitStatistics statistics;
  statistics.n_used = n;
  if (syy > 0) statistics.r_squared = 1 - residual_squares / syy;
  statistics.slope_se = std::sqrt(residual_squares / (n - 2) / sxx);
  const boost::math::students_t distribution(n - 2);
  statistics.t_quantile = boost::math::quantile(distribution, 0.975);
  statistics.slope_low = slope - statistics.t_quantile * statistics.slope_se;
  statistics.slope_high = slope + statistics.t_quantile * statistics.slope_se;
  return statistics;
}

ConductivityInterval ComputeConductivityInterval(const model::AnalysisResult& analysis,
                                                 const FitStatistics& statistics) {
  ConductivityInterval interval;
  if (statistics.slope_high < 0) {
    interval.low_cm_per_s = ConductivityForSlope(analysis, statistics.slope_high);
  }
  interval.high_cm_per_s = ConductivityForSlope(analysis, statistics.slope_low);
  return interval;
}

}  // namespace quenzo::analysis
