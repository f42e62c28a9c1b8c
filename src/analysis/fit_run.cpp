#include "analysis/fit_run.h"

#include <vector>

#include "analysis/conductivity.h"
#include "analysis/fit_point_selection.h"
#include "analysis/least_squares_line.h"
#include "model/common_fault.h"

namespace quenzo::analysis {

model::Outcome RunFit(model::Session& session, toolkit::Desktop& desktop) {
  model::AnalysisResult& analysis = session.analysis;
  model::RecoveryTable& table = analysis.recovery;
  model::Outcome outcome = SelectFitPoints(table, session.weight_grid, session.record.ignore_list);
  if (outcome.flag == model::kError) return outcome;

  std::vector<double> x, y, w;
  x.reserve(table.points.size());
  y.reserve(table.points.size());
  w.reserve(table.points.size());
  for (const model::RecoveryPoint& point : table.points) {
    x.push_back(point.time_seconds);
    y.push_back(point.ln_y_cm);
    w.push_back(point.weight);
  }
  double slope = 0;
  double intercept = 0;
  try {
    LeastSquaresLine(x, y, w, slope, intercept);
  } catch (const model::Fault& fault) {
    outcome = model::ReportFault(desktop, fault);
    slope = 0;
    intercept = 0;
  }
  analysis.fit = {.slope = slope, .intercept = intercept, .used_count = table.used_count};

  try {
    ComputeConductivity(analysis);
  } catch (const model::Fault& fault) {
    const model::Outcome reported = model::ReportFault(desktop, fault);
    if (!outcome.shown) outcome = reported;
    // The K of an earlier run must not pass as the result of this one.
    analysis.k_cm_per_s = 0;
  }
  // The run goes on after a fault: only the selection's flag 1 stops it.
  outcome.flag = model::kFine;
  return outcome;
}

}  // namespace quenzo::analysis
