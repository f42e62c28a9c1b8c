#include "model/numeric_text.h"

#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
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

// Eight digit characters read as one number, when the eight bytes at `p`
// are all digits; ~0 otherwise. The digits are checked and combined a
// word at a time rather than one by one.
std::uint64_t EightDigits(const char* p) {
  std::uint64_t word;
  std::memcpy(&word, p, sizeof word);
  if constexpr (std::endian::native != std::endian::little) {
    word = __builtin_bswap64(word);
  }
  // Every byte in '0'..'9': its high half is 3, and adding 6 keeps it so.
  if ((word & 0xF0F0F0F0F0F0F0F0) != 0x3030303030303030 ||
      ((word + 0x0606060606060606) & 0xF0F0F0F0F0F0F0F0) != 0x3030303030303030) {
    return ~std::uint64_t{0};
  }
  word -= 0x3030303030303030;
  // Pairs, then fours, then all eight, the first digit the most significant.
  word = word * 10 + (word >> 8);
  word = (((word & 0x000000FF000000FF) * (100 + (1000000ULL << 32))) +
          (((word >> 16) & 0x000000FF000000FF) * (1 + (10000ULL << 32)))) >>
         32;
  return word & 0xFFFFFFFF;
}

// Takes the digits from `p` on into `digits`; where they end.
const char* TakeDigits(const char* p, const char* end, std::uint64_t& digits, int& count) {
  while (end - p >= 8 && count <= 11) {
    const std::uint64_t eight = EightDigits(p);
    if (eight == ~std::uint64_t{0}) break;
    digits = digits * 100000000 + eight;
    count += 8;
    p += 8;
  }
  for (; p < end && IsDigit(*p); ++p, ++count) {
    digits = digits * 10 + static_cast<std::uint64_t>(*p - '0');
  }
  return p;
}

// The value of a plain decimal text, as readings are: blanks, a sign, at
// most 19 digits with a point among them, an exponent, blanks, where the
// digits make at most 2^53 and the decimal exponent lies within ±22. Its
// digits and that power of ten are both exact doubles, so one
// multiplication or division rounds correctly, as from_chars would. One
// pass over the text decides it and converts it; nothing for any other
// text, which the general road decides.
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
  std::uint64_t digits = 0;
  int count = 0;
  p = TakeDigits(p, end, digits, count);
  int exponent = 0;
  if (p < end && *p == '.') {
    const int whole_digits = count;
    p = TakeDigits(p + 1, end, digits, count);
    exponent = whole_digits - count;
  }
  if (count == 0 || count > kMostDigits || digits > kLargestExactDigits) return std::nullopt;
  if (p < end && (*p == 'e' || *p == 'E')) {
    ++p;
    const bool below = p < end && *p == '-';
    if (p < end && (*p == '+' || *p == '-')) ++p;
    const char* const first = p;
    int written = 0;
    // Four digits of exponent tell every value this road takes.
    for (; p < end && IsDigit(*p) && p - first < 4; ++p) written = written * 10 + (*p - '0');
    if (p == first || (p < end && IsDigit(*p))) return std::nullopt;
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
