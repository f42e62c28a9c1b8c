#pragma once

namespace quenzo::model {

// The line ln(Y in cm) = slope × t + intercept, t in seconds.
struct FitResult {
  double slope = 0;
  double intercept = 0;
  int used_count = 0;
};

}  // namespace quenzo::model
