#include "model/checked_math.h"

#include <cmath>

#include "model/fault.h"

namespace quenzo::model {

double Finite(double x) {
  if (!std::isfinite(x)) throw Fault(FaultCode::kOverflow);
  return x;
}

double Divide(double a, double b) {
  if (b == 0.0) throw Fault(FaultCode::kDivisionByZero);
  return Finite(a / b);
}

double Ln(double x) {
  if (!(x > 0.0)) throw Fault(FaultCode::kInvalidArgument);
  return Finite(std::log(x));
}

double Exp(double x) { return Finite(std::exp(x)); }

double Sqrt(double x) {
  if (!(x >= 0.0)) throw Fault(FaultCode::kInvalidArgument);
  return std::sqrt(x);
}

float ToSingle(double x) {
  const float single = static_cast<float>(Finite(x));
  if (std::isinf(single)) throw Fault(FaultCode::kOverflow);
  return single;
}

}  // namespace quenzo::model
