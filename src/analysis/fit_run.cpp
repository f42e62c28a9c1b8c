#include "analysis/fit_run.h"

#include <utility>

#include "analysis/conductivity.h"
#include "analysis/fit_point_selection.h"
#include "model/common_fault.h"

namespace quenzo::analysis {

model::Outcome RunFit(model::Session& session) {
  model::AnalysisResult& analysis = session.analysis;
  model::RecoveryTable& table = analysis.recovery;
  LeastSquaresSums sums;
  model::Outcome outcome =
      SelectFitPoints(table, session.weight_grid, session.record.ignore_list, sums);
  if (outcome.flag == model::kError) return outcome;

  double slope = 0;
  double intercept = 0;
  try {
    sums.Solve(slope, intercept);
  } catch (const model::Fault& fault) {
    model::NoteStep(outcome, model::FaultOutcome(fault));
    slope = 0;
    intercept = 0;
  }
  analysis.fit = {.slope = slope, .intercept = intercept, .used_count = table.used_count};

  try {
    ComputeConductivity(analysis);
  } catch (const model::Fault& fault) {
    model::NoteStep(outcome, model::FaultOutcome(fault));
    // The K of an earlier run must not pass as the result of this one.
    analysis.k_cm_per_s = 0;
  }
  // The run goes on after a fault: only the selection's flag 1 stops it.
  outcome.flag = model::kFine;
  return outcome;
}

}  // namespace quenzo::analysis
