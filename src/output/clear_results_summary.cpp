#include "output/clear_results_summary.h"

namespace quenzo::output {

void ClearResultsSummary(model::ResultsSummary& summary) {
  summary = model::ResultsSummary{};
  summary.YAxisMin = 1;
  summary.YAxisMax = 10;
  summary.XMax = 10;
  summary.TimeHeader = "Time ";
  summary.YHeader = "Y";
  summary.FitYHeader = "Fit Y";
}

}  // namespace quenzo::output
