#include "model/number_text.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <string_view>
#include <utility>

#include "model/checked_math.h"
#include "model/fault.h"
#include "model/numeric_text.h"

namespace quenzo::model {
namespace {

// The longest cut that the shortest digits of a double decide: 15
// significant digits lie well apart compared with the spacing of doubles.
constexpr int kShortestCutDigits = 15;
// A double's exact decimal expansion has at most 767 significant digits.
constexpr int kExactDigits = 780;

// A non-negative number as decimal digits; the first digit stands for
// 10^exponent. No digits at all is zero. The digits live in the object, so
// a million number texts make no allocation for them.
struct Decimal {
  std::array<char, kExactDigits + 2> digits;
  std::size_t size = 0;
  int exponent = 0;

  std::string_view Digits() const { return {digits.data(), size}; }
};

// Where rounding cuts: after so many significant digits, or after so many
// digits behind the decimal point.
enum class Cut { kSignificant, kFraction };

int KeptDigits(Cut cut, int count, int exponent) {
  return cut == Cut::kSignificant ? count : exponent + 1 + count;
}

// The digits and exponent of a text in scientific form: one digit, then
// perhaps a point and more digits, then 'e' and the exponent.
void ReadScientific(const char* p, const char* end, Decimal& decimal) {
  const char* e = static_cast<const char*>(std::memchr(p, 'e', static_cast<std::size_t>(end - p)));
  decimal.digits[0] = *p;
  std::size_t size = 1;
  if (e - p > 1) {
    const auto fraction = static_cast<std::size_t>(e - p - 2);
    std::memcpy(decimal.digits.data() + 1, p + 2, fraction);
    size += fraction;
  }
  decimal.size = size;
  p = e + 1;
  if (*p == '+') ++p;
  std::from_chars(p, end, decimal.exponent);
}

// The shortest digits that read back as the number; to_chars never looks at
// the locale.
void Print(double magnitude, Decimal& decimal) {
  std::array<char, 32> buffer;
  const char* end = std::to_chars(buffer.data(), buffer.data() + buffer.size(), magnitude,
                                  std::chars_format::scientific)
                        .ptr;
  ReadScientific(buffer.data(), end, decimal);
}

// Digits after the first that hold a double's whole decimal expansion. A
// magnitude m·2^q (m < 2^53) with q < 0 is m·5^-q / 10^-q, whose digits are
// those of m·5^-q: fewer than 16 + 0.7·(-q) + 2 of them. With q >= 0 it is a
// whole number and its digits end before the point.
int ExactPrecision(double magnitude, int decimal_exponent) {
  int binary_exponent = 0;
  std::frexp(magnitude, &binary_exponent);
  const int q = std::max(binary_exponent, std::numeric_limits<double>::min_exponent) -
                std::numeric_limits<double>::digits;
  const int digits = q >= 0 ? decimal_exponent + 1 : 18 + (-q * 7 + 9) / 10;
  return std::min(digits, kExactDigits);
}

// `precision` digits after the first, correctly rounded.
void PrintExactly(double magnitude, int precision, Decimal& decimal) {
  std::array<char, kExactDigits + 32> buffer;
  const char* end = std::to_chars(buffer.data(), buffer.data() + buffer.size(), magnitude,
                                  std::chars_format::scientific, precision)
                        .ptr;
  ReadScientific(buffer.data(), end, decimal);
}

bool LooksLikeTie(const Decimal& decimal, int kept) {
  const auto at = static_cast<std::size_t>(kept);
  return kept >= 0 && at < decimal.size && decimal.digits[at] == '5' &&
         decimal.Digits().find_first_not_of('0', at + 1) == std::string_view::npos;
}

// The digits of an exact (or long enough) expansion cut after `kept` digits,
// half away from zero: up when the first dropped digit is 5 or more.
void RoundAt(Decimal& decimal, Cut cut, int kept) {
  if (kept < 0) {
    decimal.size = 0;
    decimal.exponent -= kept;
    return;
  }
  const auto at = static_cast<std::size_t>(kept);
  const bool up = at < decimal.size && decimal.digits[at] >= '5';
  for (std::size_t i = decimal.size; i < at; ++i) decimal.digits[i] = '0';
  decimal.size = at;
  if (!up) return;
  std::size_t i = at;
  while (i > 0 && decimal.digits[i - 1] == '9') decimal.digits[--i] = '0';
  if (i > 0) {
    ++decimal.digits[i - 1];
    return;
  }
  // 9.99 became 10.0: one digit more in front, and a fixed count of
  // significant digits loses a trailing zero for it.
  std::copy_backward(decimal.digits.begin(), decimal.digits.begin() + at,
                     decimal.digits.begin() + at + 1);
  decimal.digits[0] = '1';
  ++decimal.size;
  ++decimal.exponent;
  if (cut == Cut::kSignificant) --decimal.size;
}

// The one rounding routine behind every format. The shortest digits that
// read back as the number decide every cut of at most 15 significant digits
// as the exact binary value would, unless they end in a 5 right after the
// cut: only then (and for longer cuts) is the exact expansion needed. A
// decimal half-way point between the shortest digits and the exact value
// would itself be a shorter or closer text that reads back as the number.
// Subnormal doubles are spaced too widely for that.
void Round(double magnitude, Cut cut, int count, Decimal& decimal) {
  Print(magnitude, decimal);
  const int kept = KeptDigits(cut, count, decimal.exponent);
  const bool subnormal = magnitude != 0.0 && magnitude < std::numeric_limits<double>::min();
  if (subnormal || kept > kShortestCutDigits || LooksLikeTie(decimal, kept)) {
    PrintExactly(magnitude, std::max(ExactPrecision(magnitude, decimal.exponent), kept + 1),
                 decimal);
  }
  RoundAt(decimal, cut, KeptDigits(cut, count, decimal.exponent));
}

// Appends the digits with the decimal point after the first `integer_digits`
// of them (zeros supplied on either side), at least one digit before the
// point, and the trailing zeros of the fraction dropped down to
// `minimum_fraction_digits`.
void AppendPointText(std::string& text, std::string_view digits, int integer_digits,
                     std::size_t minimum_fraction_digits) {
  const auto size = static_cast<int>(digits.size());
  const int leading_zeros = std::max(-integer_digits, 0);  // after the point
  const int whole_digits = std::clamp(integer_digits, 0, size);
  std::string_view fraction = digits.substr(static_cast<std::size_t>(whole_digits));
  while (!fraction.empty() && fraction.back() == '0') fraction.remove_suffix(1);
  const std::size_t fraction_size =
      fraction.empty() ? 0 : static_cast<std::size_t>(leading_zeros) + fraction.size();

  if (whole_digits == 0) {
    text += '0';
  } else {
    text += digits.substr(0, static_cast<std::size_t>(whole_digits));
    text.append(static_cast<std::size_t>(std::max(integer_digits - size, 0)), '0');
  }
  const std::size_t shown = std::max(fraction_size, minimum_fraction_digits);
  if (shown == 0) return;
  text += '.';
  if (fraction_size == 0) {
    text.append(shown, '0');
    return;
  }
  text.append(static_cast<std::size_t>(leading_zeros), '0');
  text += fraction;
  text.append(shown - fraction_size, '0');
}

// Appends the sign, then the exponent in at least `minimum_digits` digits.
void AppendExponentText(std::string& text, int exponent, int minimum_digits) {
  text += exponent < 0 ? '-' : '+';
  std::array<char, 12> digits;
  const char* end = std::to_chars(digits.data(), digits.data() + digits.size(),
                                  std::abs(exponent)).ptr;
  const auto count = static_cast<int>(end - digits.data());
  if (count < minimum_digits) text.append(static_cast<std::size_t>(minimum_digits - count), '0');
  text.append(digits.data(), static_cast<std::size_t>(count));
}

// "0.00e+#0" of the value's three significant digits; zero of either sign
// is "0.00e+0".
std::string ScientificText(bool negative, const Decimal& decimal) {
  std::string text = negative ? "-" : "";
  AppendPointText(text, decimal.Digits(), 1, 2);
  text += 'e';
  AppendExponentText(text, decimal.exponent, 1);
  return text;
}

Decimal ThreeDigits(double value) {
  Decimal decimal;
  Round(std::fabs(value), Cut::kSignificant, 3, decimal);
  return decimal;
}

std::string ScientificText(double value) { return ScientificText(value < 0.0, ThreeDigits(value)); }

// "#####0.00" and "#####0.0####" of a non-negative value.
std::string FixedText(double value, int fraction_digits, std::size_t minimum_fraction_digits) {
  Decimal decimal;
  Round(value, Cut::kFraction, fraction_digits, decimal);
  std::string text;
  AppendPointText(text, decimal.Digits(), decimal.exponent + 1, minimum_fraction_digits);
  return text;
}

std::string AxisLabel(float x) {
  if (x < 1e-9f) return "0.00";
  if (x < 0.001f || x > 1e6f) return ScientificText(x);
  return FixedText(x, 2, 2);
}

std::string ResultValue(float x) {
  const Decimal decimal = ThreeDigits(x);
  const std::string scientific = ScientificText(x < 0.0f, decimal);
  // The three-digit value, read back from the very text just written (a
  // text of this form only, so from_chars reads it whole).
  double three_digits = 0;
  std::from_chars(scientific.data(), scientific.data() + scientific.size(), three_digits);
  const auto v = static_cast<float>(three_digits);
  if (v > 100000.0f || v <= 0.001f) return scientific;
  // "#####0.0####" of v shows the three digits themselves: between 0.001 and
  // 100000 they need at most five decimals, and v lies closer to them than
  // the half of 0.00001 that would change the fifth (a whole number of three
  // digits and zeros is held exactly; below 100 a single is off by less
  // than 4e-6).
  std::string text;
  AppendPointText(text, decimal.Digits(), decimal.exponent + 1, 1);
  return text;
}

std::string GeneralText(double value, int significant_digits) {
  if (!std::isfinite(value)) throw Fault(FaultCode::kOverflow);
  Decimal decimal;
  Round(std::fabs(value), Cut::kSignificant, significant_digits, decimal);
  std::string text = value < 0.0 ? "-" : "";
  if (decimal.exponent < -4 || decimal.exponent >= significant_digits) {
    AppendPointText(text, decimal.Digits(), 1, 0);
    text += 'E';
    AppendExponentText(text, decimal.exponent, 2);
  } else {
    AppendPointText(text, decimal.Digits(), decimal.exponent + 1, 0);
  }
  return text;
}

}  // namespace

void NumberToText(NumberTextKind kind, float value, std::string& text) {
  if (kind != NumberTextKind::kAxisLabel && kind != NumberTextKind::kResult) return;
  if (!std::isfinite(value)) throw Fault(FaultCode::kOverflow);
  text = kind == NumberTextKind::kAxisLabel ? AxisLabel(value) : ResultValue(value);
}

std::string ResultText(double value) {
  std::string text;
  NumberToText(NumberTextKind::kResult, ToSingle(value), text);
  return text;
}

std::string AxisLabelText(double value) {
  std::string text;
  NumberToText(NumberTextKind::kAxisLabel, ToSingle(value), text);
  return text;
}

std::string SingleGeneralText(float value) { return GeneralText(value, 7); }

std::string DoubleGeneralText(double value) { return GeneralText(value, 15); }

}  // namespace quenzo::model
