#pragma once

#include <optional>

#include "model/analysis_result.h"
#include "model/recovery_table.h"

namespace quenzo::analysis {

// How sure the fitted line is, over the points the fit used (weight 1 and
// Y in cm > 0), with x the time in seconds and y = ln(Y in cm).
// How far the slope may lie from the fitted one at 95 %, from the scatter of
// the used points about the line.
struct SlopeSpread {
  double slope_se = 0;    // standard error of the slope
  double t_quantile = 0;  // Student's t, 0.975, n - 2 degrees of freedom
  double slope_low = 0;   // slope - t × se
  double slope_high = 0;  // slope + t × se
};

// Two used points lie on their line whatever their scatter, so they tell
// nothing of it: only their count is given.
struct FitStatistics {
  int n_used = 0;
  // None with two points, when every used y is the same, or when the
  // figure is not a finite number.
  std::optional<double> r_squared;
  std::optional<SlopeSpread> spread;  // none with two points or when not finite
};

// The statistics of the line of the given slope through the used points;
// none with fewer than two points, or when all used points share one time.
// Means are taken first and every sum runs over centred values, so times
// near 1e6 s with a tiny slope lose nothing to cancellation.
std::optional<FitStatistics> ComputeFitStatistics(const model::RecoveryTable& table, double slope);

// The 95 % interval of K in cm/s. K falls as the slope rises, so the low
// bound comes from the high slope; it is 0 when that slope is not negative
// (the interval then has no lower bound).
struct ConductivityInterval {
  double low_cm_per_s = 0;
  double high_cm_per_s = 0;
};
ConductivityInterval ComputeConductivityInterval(const model::AnalysisResult& analysis,
                                                 const SlopeSpread& spread);

}  // namespace quenzo::analysis
