#include "model/numeric_text.h"

#include <charconv>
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
