#pragma once

#include <cstddef>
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

// The shortest text that reads back to the same double, with '.' whatever
// the locale ("0.1", "1e-05"): for files that other programs read.
std::string RoundTripText(double value);

// Room for the longest number text.
inline constexpr std::size_t kNumberTextCapacity = 32;
// ResultText and SingleGeneralText written at `out`, which has room for
// kNumberTextCapacity characters; the end of the text. They make no string,
// so a table of a million rows makes none for its numbers.
char* WriteResultText(double value, char* out);
char* WriteResultText(float value, char* out);
char* WriteSingleGeneralText(float value, char* out);

// The same two texts of a single always worked out from its shortest or its
// exact decimal expansion: the routine the integer path of the two falls
// back to where it cannot be sure, and the one it is checked against.
std::string ExpandedResultValue(float value);
std::string ExpandedSingleGeneralText(float value);

}  // namespace quenzo::model
