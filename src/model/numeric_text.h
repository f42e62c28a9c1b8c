#pragma once

#include <optional>
#include <string_view>

namespace quenzo::model {

// The one place that decides whether a text is a number and converts it, so
// the two can never disagree. Numeric means: surrounding blanks, then an
// optional sign, digits with an optional '.', an optional exponent (e or E,
// optional sign, digits), in the C locale. "inf", "nan", hexadecimal, "5,5"
// and trailing characters are not numeric.
//
// Returns the number, or nothing when the text is not numeric. A numeric
// text too large for a double (1e400) raises the overflow fault; one too
// small reads as 0 or a subnormal.
std::optional<double> ParseNumber(std::string_view text);

}  // namespace quenzo::model
