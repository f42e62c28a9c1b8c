#include "model/numeric_text.h"

#include <charconv>
#include <cstdint>
#include <cmath>
#include <cstdlib>
#include <locale.h>
#include <string>

#include "model/fault.h"
#include "model/plain_text.h"

namespace quenzo::model {
namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Whether the whole text has the number syntax above.
bool HasNumberSyntax(std::string_view text) {
  std::size_t i = 0;
  const std::size_t n = text.size();
  if (i < n && (text[i] == '+' || text[i] == '-')) ++i;
  std::size_t digits = 0;
  while (i < n && IsDigit(text[i])) ++i, ++digits;
  if (i < n && text[i] == '.') {
    ++i;
    while (i < n && IsDigit(text[i])) ++i, ++digits;
  }
  if (digits == 0) return false;
  if (i < n && (text[i] == 'e' || text[i] == 'E')) {
    ++i;
    if (i < n && (text[i] == '+' || text[i] == '-')) ++i;
    std::size_t exponent_digits = 0;
    while (i < n && IsDigit(text[i])) ++i, ++exponent_digits;
    if (exponent_digits == 0) return false;
  }
  return i == n;
}

// A text of at most 15 significant digits whose decimal exponent lies within
// ±22, as readings are, converted in one rounding: its digits and that power
// of ten are both exact doubles, so one multiplication or division rounds
// correctly, as from_chars would. Nothing for any other text, which
// from_chars converts. The text has the number syntax.
std::optional<double> ShortDecimalValue(std::string_view text) {
  constexpr int kMostDigits = 15;
  constexpr int kLargestExactPower = 22;
  static constexpr double kPowersOfTen[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                            1e8,  1e9,  1e10, 1e11, 1e12, 1e13, 1e14, 1e15,
                                            1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
  std::size_t i = 0;
  const std::size_t n = text.size();
  const bool negative = text[0] == '-';
  if (text[0] == '+' || text[0] == '-') ++i;
  std::uint64_t digits = 0;
  int significant = 0;
  int exponent = 0;
  const auto take_digit = [&](char c) {
    if (digits == 0 && c == '0') return true;
    digits = digits * 10 + static_cast<std::uint64_t>(c - '0');
    return ++significant <= kMostDigits;
  };
  for (; i < n && IsDigit(text[i]); ++i) {
    if (!take_digit(text[i])) return std::nullopt;
  }
  if (i < n && text[i] == '.') {
    for (++i; i < n && IsDigit(text[i]); ++i) {
      if (!take_digit(text[i])) return std::nullopt;
      --exponent;
    }
  }
  if (i < n) {  // the exponent
    ++i;
    const bool below = text[i] == '-';
    if (text[i] == '+' || text[i] == '-') ++i;
    int written = 0;
    for (; i < n; ++i) {
      written = written * 10 + (text[i] - '0');
      if (written > 2 * kLargestExactPower + kMostDigits) return std::nullopt;
    }
    exponent += below ? -written : written;
  }
  if (exponent < -kLargestExactPower || exponent > kLargestExactPower) return std::nullopt;
  double value = static_cast<double>(digits);
  value = exponent < 0 ? value / kPowersOfTen[-exponent] : value * kPowersOfTen[exponent];
  return negative ? -value : value;
}

// Out of range for from_chars is either overflow or underflow; strtod in the
// C locale (whatever locale the desktop set) tells them apart: HUGE_VAL or a
// tiny value.
double ConvertOutOfRange(std::string_view text) {
  static const locale_t c_locale = newlocale(LC_ALL_MASK, "C", nullptr);
  const std::string copy(text);
  const double value = strtod_l(copy.c_str(), nullptr, c_locale);
  if (std::isinf(value)) throw Fault(FaultCode::kOverflow);
  return value;
}

}  // namespace

std::optional<double> ParseNumber(std::string_view text) {
  std::string_view number = TrimBlanks(text);
  if (!HasNumberSyntax(number)) return std::nullopt;
  if (const std::optional<double> value = ShortDecimalValue(number)) return value;
  // from_chars takes no leading '+'.
  std::string_view unsigned_part = number;
  if (!number.empty() && number.front() == '+') unsigned_part.remove_prefix(1);
  double value = 0.0;
  const auto [end, error] = std::from_chars(unsigned_part.data(),
                                            unsigned_part.data() + unsigned_part.size(), value);
  if (error == std::errc::result_out_of_range) return ConvertOutOfRange(number);
  if (error != std::errc() || end != unsigned_part.data() + unsigned_part.size()) {
    return std::nullopt;
  }
  return value;
}

}  // namespace quenzo::model
