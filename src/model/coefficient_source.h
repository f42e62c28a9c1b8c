#pragma once

namespace quenzo::model {

// Where the Bouwer-Rice coefficients A, B and C come from: the six-point
// tables of the program, or the fitted curves of Van Rooy (1988).
enum class CoefficientSource { kTables, kFitted };

}  // namespace quenzo::model
