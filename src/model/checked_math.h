#pragma once

#include <cmath>

// Floating point does not trap in C++: these are the operations that can go
// wrong in the analysis, each raising the fault the program reports. They
// run for every reading, so the checks are inline and only the raising of a
// fault is a call.
namespace quenzo::model {

// Raise the overflow, division-by-zero and invalid-argument faults.
[[noreturn]] void RaiseOverflow();
[[noreturn]] void RaiseDivisionByZero();
[[noreturn]] void RaiseInvalidArgument();

// Overflow when x is not finite (a sum or product that ran away).
inline double Finite(double x) {
  if (!std::isfinite(x)) [[unlikely]] RaiseOverflow();
  return x;
}

// a / b; division by zero when b is 0, overflow when the quotient is not finite.
inline double Divide(double a, double b) {
  if (b == 0.0) [[unlikely]] RaiseDivisionByZero();
  return Finite(a / b);
}

// Natural logarithm; invalid argument for x <= 0.
inline double Ln(double x) {
  if (!(x > 0.0)) [[unlikely]] RaiseInvalidArgument();
  return Finite(std::log(x));
}

// e^x; overflow when the result is not finite.
inline double Exp(double x) { return Finite(std::exp(x)); }

// Square root; invalid argument for x < 0.
inline double Sqrt(double x) {
  if (!(x >= 0.0)) [[unlikely]] RaiseInvalidArgument();
  return std::sqrt(x);
}

// The value rounded to single precision; overflow when it does not fit.
inline float ToSingle(double x) {
  const float single = static_cast<float>(Finite(x));
  if (std::isinf(single)) [[unlikely]] RaiseOverflow();
  return single;
}

}  // namespace quenzo::model
