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
  ForEachUsedPoint(table, [&](double x, double y) {
    ++n;
    sum_x += x;
    sum_y += y;
  });
  if (n <= 2) return std::nullopt;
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
