#pragma once

#include "model/results_summary.h"

namespace quenzo::output {

// The state every Compute K/Plot starts from: no rows, the axes 0 to 10 in
// time and 1 to 10 in Y, zero numbers, the headers "Time ", "Y" and "Fit Y",
// every other text empty. It differs from the program-start state (the
// default-constructed summary), whose axis limits are 0.
void ClearResultsSummary(model::ResultsSummary& summary);

}  // namespace quenzo::output
