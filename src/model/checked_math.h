#pragma once

// Floating point does not trap in C++: these are the operations that can go
// wrong in the analysis, each raising the fault the program reports.
namespace quenzo::model {

// a / b; division by zero when b is 0, overflow when the quotient is not finite.
double Divide(double a, double b);
// Natural logarithm; invalid argument for x <= 0.
double Ln(double x);
// e^x; overflow when the result is not finite.
double Exp(double x);
// Square root; invalid argument for x < 0.
double Sqrt(double x);
// Overflow when x is not finite (a sum or product that ran away).
double Finite(double x);
// The value rounded to single precision; overflow when it does not fit.
float ToSingle(double x);

}  // namespace quenzo::model
