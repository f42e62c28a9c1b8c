#include "model/number_text.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <string_view>
#include <utility>

#include "model/checked_math.h"
#include "model/fault.h"
#include "model/numeric_text.h"

namespace quenzo::model {
namespace {

// Digits printed beyond the cut on the common path. Printing rounds only at
// its own last digit, so these digits decide the rounding at the cut unless
// they read as an exact tie (5 then zeros), which may come from a printed
// carry (…4999… shown as …5000…) or be a real tie.
constexpr int kGuardDigits = 4;
// A double's exact decimal expansion has at most 767 significant digits.
constexpr int kExactDigits = 780;

// A non-negative number as decimal digits; the first digit stands for
// 10^exponent. No digits at all is zero.
struct Decimal {
  std::string digits;
  int exponent = 0;
};

// Where rounding cuts: after so many significant digits, or after so many
// digits behind the decimal point.
enum class Cut { kSignificant, kFraction };

int KeptDigits(Cut cut, int count, int exponent) {
  return cut == Cut::kSignificant ? count : exponent + 1 + count;
}

// `precision` digits after the first, correctly rounded; to_chars never
// looks at the locale.
Decimal Printed(double magnitude, int precision) {
  std::string buffer(static_cast<std::size_t>(precision) + 16, '\0');
  const char* end = std::to_chars(buffer.data(), buffer.data() + buffer.size(), magnitude,
                                  std::chars_format::scientific, precision)
                        .ptr;
  Decimal decimal;
  decimal.digits.reserve(static_cast<std::size_t>(precision) + 1);
  const char* p = buffer.data();
  for (; *p != 'e'; ++p) {
    if (*p != '.') decimal.digits.push_back(*p);
  }
  ++p;
  if (*p == '+') ++p;
  std::from_chars(p, end, decimal.exponent);
  return decimal;
}

bool LooksLikeTie(const Decimal& decimal, int kept) {
  const auto at = static_cast<std::size_t>(kept);
  return kept >= 0 && at < decimal.digits.size() && decimal.digits[at] == '5' &&
         decimal.digits.find_first_not_of('0', at + 1) == std::string::npos;
}

// The digits of an exact (or long enough) expansion cut after `kept` digits,
// half away from zero: up when the first dropped digit is 5 or more.
Decimal RoundAt(Decimal decimal, Cut cut, int kept) {
  if (kept < 0) return {"", decimal.exponent - kept};
  const auto at = static_cast<std::size_t>(kept);
  const bool up = at < decimal.digits.size() && decimal.digits[at] >= '5';
  decimal.digits.resize(at, '0');
  if (!up) return decimal;
  std::size_t i = at;
  while (i > 0 && decimal.digits[i - 1] == '9') decimal.digits[--i] = '0';
  if (i > 0) {
    ++decimal.digits[i - 1];
    return decimal;
  }
  // 9.99 became 10.0: one digit more in front, and a fixed count of
  // significant digits loses a trailing zero for it.
  decimal.digits.insert(decimal.digits.begin(), '1');
  ++decimal.exponent;
  if (cut == Cut::kSignificant) decimal.digits.pop_back();
  return decimal;
}

// The one rounding routine behind every format.
Decimal Rounded(double magnitude, Cut cut, int count) {
  // 2^(e+1) > magnitude, so this is at least the decimal exponent.
  const int exponent_bound =
      magnitude == 0.0
          ? 0
          : static_cast<int>(std::floor((std::ilogb(magnitude) + 1) * 0.30103)) + 1;
  Decimal decimal =
      Printed(magnitude, std::max(KeptDigits(cut, count, exponent_bound), 0) + kGuardDigits);
  if (LooksLikeTie(decimal, KeptDigits(cut, count, decimal.exponent))) {
    decimal = Printed(magnitude,
                      std::max(kExactDigits, KeptDigits(cut, count, decimal.exponent) + 1));
  }
  const int kept = KeptDigits(cut, count, decimal.exponent);
  return RoundAt(std::move(decimal), cut, kept);
}

// The digits with the decimal point after the first `integer_digits` of them
// (zeros supplied on either side), at least one digit before the point, and
// the trailing zeros of the fraction dropped down to `minimum_fraction_digits`.
std::string PointText(std::string_view digits, int integer_digits,
                      std::size_t minimum_fraction_digits) {
  const int size = static_cast<int>(digits.size());
  std::string text;
  std::string fraction;
  if (integer_digits <= 0) {
    text = "0";
    fraction.assign(static_cast<std::size_t>(-integer_digits), '0');
    fraction += digits;
  } else {
    text = digits.substr(0, static_cast<std::size_t>(std::min(integer_digits, size)));
    text.append(static_cast<std::size_t>(std::max(integer_digits - size, 0)), '0');
    if (integer_digits < size) fraction = digits.substr(static_cast<std::size_t>(integer_digits));
  }
  while (fraction.size() > minimum_fraction_digits && fraction.back() == '0') fraction.pop_back();
  fraction.resize(std::max(fraction.size(), minimum_fraction_digits), '0');
  if (!fraction.empty()) text += '.' + fraction;
  return text;
}

// Sign, then the exponent in at least `minimum_digits` digits.
std::string ExponentText(int exponent, std::size_t minimum_digits) {
  std::string digits = std::to_string(std::abs(exponent));
  if (digits.size() < minimum_digits) digits.insert(0, minimum_digits - digits.size(), '0');
  return (exponent < 0 ? "-" : "+") + digits;
}

// "0.00e+#0"; zero of either sign is "0.00e+0".
std::string ScientificText(double value) {
  const Decimal decimal = Rounded(std::fabs(value), Cut::kSignificant, 3);
  std::string text = value < 0.0 ? "-" : "";
  text += PointText(decimal.digits, 1, 2);
  text += 'e';
  text += ExponentText(decimal.exponent, 1);
  return text;
}

// "#####0.00" and "#####0.0####" of a non-negative value.
std::string FixedText(double value, int fraction_digits, std::size_t minimum_fraction_digits) {
  const Decimal decimal = Rounded(value, Cut::kFraction, fraction_digits);
  return PointText(decimal.digits, decimal.exponent + 1, minimum_fraction_digits);
}

std::string AxisLabel(float x) {
  if (x < 1e-9f) return "0.00";
  if (x < 0.001f || x > 1e6f) return ScientificText(x);
  return FixedText(x, 2, 2);
}

std::string ResultValue(float x) {
  const std::string scientific = ScientificText(x);
  // The three-digit value, read back from the very text just written.
  const float v = static_cast<float>(*ParseNumber(scientific));
  if (v > 100000.0f || v <= 0.001f) return scientific;
  return FixedText(v, 5, 1);
}

std::string GeneralText(double value, int significant_digits) {
  if (!std::isfinite(value)) throw Fault(FaultCode::kOverflow);
  const Decimal decimal = Rounded(std::fabs(value), Cut::kSignificant, significant_digits);
  std::string text = value < 0.0 ? "-" : "";
  if (decimal.exponent < -4 || decimal.exponent >= significant_digits) {
    text += PointText(decimal.digits, 1, 0);
    text += 'E';
    text += ExponentText(decimal.exponent, 2);
  } else {
    text += PointText(decimal.digits, decimal.exponent + 1, 0);
  }
  return text;
}

}  // namespace

void NumberToText(int kind, float value, std::string& text) {
  if (kind != 1 && kind != 2) return;
  if (!std::isfinite(value)) throw Fault(FaultCode::kOverflow);
  text = kind == 1 ? AxisLabel(value) : ResultValue(value);
}

std::string ResultText(double value) {
  std::string text;
  NumberToText(2, ToSingle(value), text);
  return text;
}

std::string AxisLabelText(double value) {
  std::string text;
  NumberToText(1, ToSingle(value), text);
  return text;
}

std::string SingleGeneralText(float value) { return GeneralText(value, 7); }

std::string DoubleGeneralText(double value) { return GeneralText(value, 15); }

}  // namespace quenzo::model
