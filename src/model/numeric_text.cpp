#include "model/numeric_text.h"

#include <charconv>
#include <cmath>
#include <cstdint>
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

// The value of a plain decimal text, as readings are: blanks, a sign, at
// most 19 digits with a point among them, an exponent, blanks, where the
// digits make at most 2^53 and the decimal exponent lies within ±22. Its
// digits and that power of ten are both exact doubles, so one
// multiplication or division rounds correctly, as from_chars would. One
// pass over the text, a byte at a time (for such short texts fewer
// instructions than eight bytes at a time), decides it and converts it;
// nothing for any other text, which the general road decides.
std::optional<double> PlainDecimalValue(std::string_view text) {
  constexpr int kMostDigits = 19;  // fit an unsigned 64-bit number
  constexpr int kLargestExactPower = 22;
  constexpr std::uint64_t kLargestExactDigits = std::uint64_t{1} << 53;
  static constexpr double kPowersOfTen[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                            1e8,  1e9,  1e10, 1e11, 1e12, 1e13, 1e14, 1e15,
                                            1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
  const char* p = text.data();
  const char* const end = p + text.size();
  while (p < end && *p == ' ') ++p;
  if (p == end) return std::nullopt;
  const bool negative = *p == '-';
  if (*p == '+' || *p == '-') ++p;
  // The digits and at most one point among them, in one loop.
  const char* const first = p;
  const char* point = nullptr;
  std::uint64_t digits = 0;
  for (; p < end; ++p) {
    const auto digit = static_cast<unsigned char>(*p - '0');
    if (digit <= 9) {
      digits = digits * 10 + digit;
    } else if (*p == '.' && point == nullptr) {
      point = p;
    } else {
      break;
    }
  }
  const auto count = (p - first) - (point != nullptr ? 1 : 0);
  int exponent = point != nullptr ? -static_cast<int>(p - point - 1) : 0;
  // More digits than fit wrap around, and are told by their count.
  if (count == 0 || count > kMostDigits || digits > kLargestExactDigits) return std::nullopt;
  if (p < end && (*p == 'e' || *p == 'E')) {
    ++p;
    const bool below = p < end && *p == '-';
    if (p < end && (*p == '+' || *p == '-')) ++p;
    const char* const exponent_first = p;
    int written = 0;
    // Four digits of exponent tell every value this road takes.
    for (; p < end && IsDigit(*p) && p - exponent_first < 4; ++p) written = written * 10 + (*p - '0');
    if (p == exponent_first || (p < end && IsDigit(*p))) return std::nullopt;
    exponent += below ? -written : written;
  }
  while (p < end && *p == ' ') ++p;
  if (p != end || exponent < -kLargestExactPower || exponent > kLargestExactPower) {
    return std::nullopt;
  }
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
  if (const std::optional<double> value = PlainDecimalValue(text)) return value;
  std::string_view number = TrimBlanks(text);
  if (!HasNumberSyntax(number)) return std::nullopt;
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
