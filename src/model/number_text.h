#pragma once

#include <string>

namespace quenzo::model {

// What a number text is for: an axis label, or a result value (three
// significant digits, fixed between 0.001 and 100000, scientific outside).
// The values are the kind numbers of the format.
enum class NumberTextKind { kAxisLabel = 1, kResult = 2 };

// The text of `value` for its kind; a kind of any other number leaves `text`
// unchanged. Ties are rounded half away from zero on the exact binary value;
// '.' is the decimal separator whatever the locale. A value that is not
// finite raises the overflow fault.
void NumberToText(NumberTextKind kind, float value, std::string& text);

// The text of a result or of an axis label of a double rounded to single
// precision; the overflow fault when it does not fit.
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
