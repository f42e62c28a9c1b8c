#pragma once

#include <string>

namespace quenzo::model {

// Kind 1 formats axis labels, kind 2 result values (three significant
// digits, fixed between 0.001 and 100000, scientific outside). Any other kind
// leaves `text` unchanged. Ties are rounded half away from zero on the exact
// binary value; '.' is the decimal separator whatever the locale. A value
// that is not finite raises the overflow fault.
void NumberToText(int kind, float value, std::string& text);

// NumberToText of kind 2 or kind 1 of a double rounded to single precision;
// the overflow fault when it does not fit.
std::string ResultText(double value);
std::string AxisLabelText(double value);

// The general number format: no trailing zeros, no point for whole values,
// the exponent form (E, sign, at least two digits: 1.5E-05) when the decimal
// exponent is below -4 or reaches the precision. A single keeps at most 7
// significant digits (0.4f is "0.4"), a double 15. A value that is not
// finite raises the overflow fault.
std::string SingleGeneralText(float value);
std::string DoubleGeneralText(double value);

}  // namespace quenzo::model
