/*
 * Replaces the summary as a whole, so that a field added later is cleared too, then sets the
 * starting axes and headers.
 */
#include "output/clear_results_summary.h"

namespace quenzo::output {

void ClearResultsSummary(model::ResultsSummary& summary) {
  summary = model::ResultsSummary{};
  summary.y_axis_min = 1;
  summary.y_axis_max = 10;
  summary.x_max = 10;
  summary.time_header = "Time ";
  summary.y_header = "Y";
  summary.fit_y_header = "Fit Y";
}

}  // namespace quenzo::output
