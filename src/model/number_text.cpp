#include "model/number_text.h"

#include <algorithm>
#include <array>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <optional>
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

// Writes the digits with the decimal point after the first `integer_digits`
// of them (zeros supplied on either side), at least one digit before the
// point, and the trailing zeros of the fraction dropped down to
// `minimum_fraction_digits`. The texts are a few characters long: each is
// written character by character, with no call to copy a run.
char* WritePointText(char* out, std::string_view digits, int integer_digits,
                     int minimum_fraction_digits) {
  const auto size = static_cast<int>(digits.size());
  const int whole_digits = std::clamp(integer_digits, 0, size);
  // The digits before `last` end with the fraction's last one that is not 0.
  int last = size;
  while (last > whole_digits && digits[static_cast<std::size_t>(last - 1)] == '0') --last;
  const int fraction_digits = last > whole_digits ? last - integer_digits : 0;
  const auto digit = [&](int at) {
    return at >= 0 && at < last ? digits[static_cast<std::size_t>(at)] : '0';
  };

  if (whole_digits == 0) {
    *out++ = '0';
  } else {
    for (int at = 0; at < integer_digits; ++at) *out++ = digit(at);
  }
  const int shown = std::max(fraction_digits, minimum_fraction_digits);
  if (shown == 0) return out;
  *out++ = '.';
  for (int at = integer_digits; at < integer_digits + shown; ++at) *out++ = digit(at);
  return out;
}

// Writes the sign, then the exponent (below 1000, as every exponent of a
// double is) in at least one or two digits.
char* WriteExponentText(char* out, int exponent, int minimum_digits) {
  *out++ = exponent < 0 ? '-' : '+';
  const int magnitude = std::abs(exponent);
  if (magnitude >= 100) *out++ = static_cast<char>('0' + magnitude / 100);
  if (magnitude >= 10 || minimum_digits == 2) *out++ = static_cast<char>('0' + magnitude / 10 % 10);
  *out++ = static_cast<char>('0' + magnitude % 10);
  return out;
}

// "0.00e+#0" of a value's three significant digits; zero of either sign
// is "0.00e+0".
char* WriteScientificText(char* out, bool negative, std::string_view digits, int exponent) {
  if (negative) *out++ = '-';
  out = WritePointText(out, digits, 1, 2);
  *out++ = 'e';
  return WriteExponentText(out, exponent, 1);
}

// "#####0.0####" of the three-digit value `digits`·10^exponent of a
// positive value when it lies above 0.001 and at most 100000, where it shows
// the three digits themselves; the scientific text otherwise. The bounds are
// those of the three-digit value read back in single precision, as the
// expansion's path reads it: 100000 is a single exactly, and the three-digit
// values next to 0.001 (0.000999 and 0.00101) lie far on either side of the
// single nearest to 0.001.
char* WriteShortResultValue(char* out, bool negative, std::string_view digits, int exponent) {
  const bool above_lowest = exponent > -3 || (exponent == -3 && digits != "100");
  const bool up_to_highest = exponent < 5 || (exponent == 5 && digits == "100");
  if (negative || !above_lowest || !up_to_highest) {
    return WriteScientificText(out, negative, digits, exponent);
  }
  return WritePointText(out, digits, exponent + 1, 1);
}

Decimal ThreeDigits(double value) {
  Decimal decimal;
  Round(std::fabs(value), Cut::kSignificant, 3, decimal);
  return decimal;
}

std::string ScientificText(double value) {
  std::array<char, kNumberTextCapacity> text;
  const Decimal decimal = ThreeDigits(value);
  return {text.data(),
          WriteScientificText(text.data(), value < 0.0, decimal.Digits(), decimal.exponent)};
}

// "#####0.00" of a non-negative value.
std::string FixedText(double value) {
  Decimal decimal;
  Round(value, Cut::kFraction, 2, decimal);
  std::array<char, kNumberTextCapacity> text;
  return {text.data(), WritePointText(text.data(), decimal.Digits(), decimal.exponent + 1, 2)};
}

std::string AxisLabel(float x) {
  if (x < 1e-9f) return "0.00";
  if (x < 0.001f || x > 1e6f) return ScientificText(x);
  return FixedText(x);
}

// The general form of `digits`·10^exponent (the first digit standing for
// 10^exponent) with `precision` significant digits at most.
char* WriteGeneralText(char* out, bool negative, std::string_view digits, int exponent,
                       int precision) {
  if (negative) *out++ = '-';
  if (exponent < -4 || exponent >= precision) {
    out = WritePointText(out, digits, 1, 0);
    *out++ = 'E';
    return WriteExponentText(out, exponent, 2);
  }
  return WritePointText(out, digits, exponent + 1, 0);
}

char* WriteExpandedResultValue(float x, char* out) {
  const Decimal decimal = ThreeDigits(x);
  char* const scientific_end =
      WriteScientificText(out, x < 0.0f, decimal.Digits(), decimal.exponent);
  // The three-digit value, read back from the very text just written (a
  // text of this form only, so from_chars reads it whole).
  double three_digits = 0;
  std::from_chars(out, scientific_end, three_digits);
  const auto v = static_cast<float>(three_digits);
  if (v > 100000.0f || v <= 0.001f) return scientific_end;
  // "#####0.0####" of v shows the three digits themselves: between 0.001 and
  // 100000 they need at most five decimals, and v lies closer to them than
  // the half of 0.00001 that would change the fifth (a whole number of three
  // digits and zeros is held exactly; below 100 a single is off by less
  // than 4e-6).
  return WritePointText(out, decimal.Digits(), decimal.exponent + 1, 1);
}

char* WriteExpandedGeneralText(double value, int precision, char* out) {
  if (!std::isfinite(value)) throw Fault(FaultCode::kOverflow);
  Decimal decimal;
  Round(std::fabs(value), Cut::kSignificant, precision, decimal);
  return WriteGeneralText(out, value < 0.0, decimal.Digits(), decimal.exponent, precision);
}

// The short path: a single is m·2^q with m below 2^24, so the digits of a
// cut of it come from one integer product or quotient, whose remainder
// tells an exact tie from a value on either side of it. It takes on the
// singles from 10^-13 to below 10^19 (see kDecades), where that fits 64
// bits, or 128 for a product shifted right; the others (the subnormals and
// the far ends of the range) take the decimal expansion.
constexpr std::array<std::uint64_t, 20> kPowersOfTen = [] {
  std::array<std::uint64_t, 20> powers{};
  std::uint64_t power = 1;
  for (std::uint64_t& p : powers) {
    p = power;
    power *= 10;
  }
  return powers;
}();

// The product of m and a power of ten, before it is shifted right; both
// compilers the build takes have this type.
__extension__ typedef unsigned __int128 WideProduct;
// m·10^k fits 64 bits up to this k: 2^24·10^11 < 2^64.
constexpr int kNarrowPowers = 11;

// product / 2^shift (shift at least 1) rounded half away from zero.
template <typename Integer>
std::uint64_t ShiftedRounded(Integer product, int shift) {
  const Integer whole = product >> shift;
  const Integer rest = product - (whole << shift);
  return static_cast<std::uint64_t>(whole) + (rest >= Integer{1} << (shift - 1) ? 1 : 0);
}

// m·2^q·10^k rounded to a whole number, half away from zero, for a single
// m·2^q the short path takes on and a k that makes the result a number of
// the cut's digits (or 10^digits): k is at most 19, the shift of a product
// at most 67, and a quotient's numerator below 10^19.
std::uint64_t RoundedScaled(std::uint32_t m, int q, int k) {
  if (k < 0) {
    // m·2^q is at least 10^3 here: below 2^24 it has q > -15 and a
    // denominator of at most 10^5·2^14.
    const std::uint64_t numerator = q >= 0 ? std::uint64_t{m} << q : m;
    const std::uint64_t denominator = kPowersOfTen[static_cast<std::size_t>(-k)]
                                      << (q >= 0 ? 0 : -q);
    const std::uint64_t whole = numerator / denominator;
    const std::uint64_t rest = numerator % denominator;
    return whole + (rest >= denominator - rest ? 1 : 0);
  }
  const WideProduct product =
      static_cast<WideProduct>(m) * kPowersOfTen[static_cast<std::size_t>(k)];
  if (q >= 0) return static_cast<std::uint64_t>(product << q);
  // A product that fits 64 bits is shifted in them, which costs less.
  if (k <= kNarrowPowers && q > -64) return ShiftedRounded(static_cast<std::uint64_t>(product), -q);
  return ShiftedRounded(product, -q);
}

// The eight decimal digits of n < 10^8, leading zeros included, all at
// once: n is split into two halves of four digits in 32-bit lanes, those
// into four of two digits in 16-bit lanes, those into eight bytes. Each
// division is a multiplication that is exact for the lane's range (y·10486
// >> 20 is y/100 below 10^4, z·103 >> 10 is z/10 below 100), and the
// masks drop what a lane's product spills into the next one.
std::array<char, 8> EightDigits(std::uint64_t n) {
  static_assert(std::endian::native == std::endian::little, "the first digit is the lowest byte");
  std::uint64_t lanes = n / 10000 | (n % 10000) << 32;
  std::uint64_t quotients = (lanes * 10486 >> 20) & 0x0000007F0000007Fu;
  lanes = quotients | (lanes - 100 * quotients) << 16;
  quotients = (lanes * 103 >> 10) & 0x000F000F000F000Fu;
  lanes = quotients | (lanes - 10 * quotients) << 8;
  return std::bit_cast<std::array<char, 8>>(lanes + 0x3030303030303030u);
}

// The first `count` significant digits of a positive normal single, rounded
// half away from zero on its exact value, when the short path can tell them.
struct ShortDigits {
  std::array<char, 8> digits;  // the last `count` of them
  int count;
  int exponent;  // of the first digit

  std::string_view Digits() const {
    return {digits.data() + digits.size() - static_cast<std::size_t>(count),
            static_cast<std::size_t>(count)};
  }
};

// The powers of ten that tell a single's decade on the short path, as
// doubles: 10^n for n from kLowestDecade to kHighestDecade. Comparing a
// single with them is comparing it with the powers themselves. Those from 1
// up are doubles exactly. Below 1, 10^-n is off its double by at most 2^-53
// of itself, while a single m·2^q differs from it by |m·5^n - 2^s| / (2^s·10^n)
// with s = -(q+n): a whole number above 0 (m·5^n is no power of two) over
// 2^s·10^n, and 2^s is about m·5^n < 2^24·5^n, which for n up to 12 makes
// that at least 2^-52 of 10^-n: no single lies between a power and its double.
constexpr int kLowestDecade = -12;
constexpr int kHighestDecade = 18;
constexpr std::array<double, kHighestDecade - kLowestDecade + 1> kDecades = [] {
  std::array<double, kHighestDecade - kLowestDecade + 1> decades{};
  double power = 1;
  for (int n = 0; n <= kHighestDecade; ++n, power *= 10) {
    decades[static_cast<std::size_t>(n - kLowestDecade)] = power;
    if (n > 0 && n <= -kLowestDecade) {
      decades[static_cast<std::size_t>(-n - kLowestDecade)] = 1 / power;
    }
  }
  return decades;
}();

std::optional<ShortDigits> ShortDigitsOf(float magnitude, int count) {
  const auto bits = std::bit_cast<std::uint32_t>(magnitude);
  const auto biased_exponent = static_cast<int>(bits >> 23);
  if (biased_exponent == 0 || biased_exponent >= 255) return std::nullopt;
  const std::uint32_t m = (bits & 0x7FFFFFu) | 0x800000u;
  const int q = biased_exponent - 150;
  // 2^(q+23) <= magnitude < 2^(q+24), so the decimal exponent is
  // floor((q+23)·log10 2) or one more; 78913/2^18 is log10 2 closely enough
  // for every exponent of a single.
  int exponent = ((q + 23) * 78913) >> 18;
  if (exponent + 1 < kLowestDecade || exponent + 1 > kHighestDecade) return std::nullopt;
  if (static_cast<double>(magnitude) >=
      kDecades[static_cast<std::size_t>(exponent + 1 - kLowestDecade)]) {
    ++exponent;
  }
  // The magnitude lies in [10^exponent, 10^(exponent+1)), so its digits lie
  // from 10^(count-1) up to 10^count, which it reaches when it rounds up
  // into the next decade (9.995 becomes 10.0).
  std::uint64_t scaled = RoundedScaled(m, q, count - 1 - exponent);
  if (scaled == kPowersOfTen[static_cast<std::size_t>(count)]) {
    scaled = kPowersOfTen[static_cast<std::size_t>(count - 1)];
    ++exponent;
  }
  ShortDigits digits{};
  digits.digits = EightDigits(scaled);
  digits.count = count;
  digits.exponent = exponent;
  return digits;
}

}  // namespace

void NumberToText(NumberTextKind kind, float value, std::string& text) {
  if (kind != NumberTextKind::kAxisLabel && kind != NumberTextKind::kResult) return;
  if (!std::isfinite(value)) throw Fault(FaultCode::kOverflow);
  if (kind == NumberTextKind::kAxisLabel) {
    text = AxisLabel(value);
    return;
  }
  std::array<char, kNumberTextCapacity> result;
  text.assign(result.data(), WriteResultText(value, result.data()));
}

char* WriteResultText(float value, char* out) {
  if (!std::isfinite(value)) throw Fault(FaultCode::kOverflow);
  if (value == 0.0f) return WriteScientificText(out, false, "000", 0);
  const std::optional<ShortDigits> digits = ShortDigitsOf(std::fabs(value), 3);
  if (!digits) return WriteExpandedResultValue(value, out);
  return WriteShortResultValue(out, value < 0.0f, digits->Digits(), digits->exponent);
}

char* WriteResultText(double value, char* out) { return WriteResultText(ToSingle(value), out); }

std::string ResultText(double value) {
  std::array<char, kNumberTextCapacity> text;
  return {text.data(), WriteResultText(value, text.data())};
}

std::string AxisLabelText(double value) {
  std::string text;
  NumberToText(NumberTextKind::kAxisLabel, ToSingle(value), text);
  return text;
}

char* WriteSingleGeneralText(float value, char* out) {
  constexpr int kPrecision = 7;
  if (!std::isfinite(value)) throw Fault(FaultCode::kOverflow);
  if (value == 0.0f) return WriteGeneralText(out, false, "0", 0, kPrecision);
  const std::optional<ShortDigits> digits = ShortDigitsOf(std::fabs(value), kPrecision);
  if (!digits) return WriteExpandedGeneralText(value, kPrecision, out);
  return WriteGeneralText(out, value < 0.0f, digits->Digits(), digits->exponent, kPrecision);
}

std::string SingleGeneralText(float value) {
  std::array<char, kNumberTextCapacity> text;
  return {text.data(), WriteSingleGeneralText(value, text.data())};
}

std::string DoubleGeneralText(double value) {
  std::array<char, kNumberTextCapacity> text;
  return {text.data(), WriteExpandedGeneralText(value, 15, text.data())};
}

std::string ExpandedResultValue(float value) {
  if (!std::isfinite(value)) throw Fault(FaultCode::kOverflow);
  std::array<char, kNumberTextCapacity> text;
  return {text.data(), WriteExpandedResultValue(value, text.data())};
}

std::string ExpandedSingleGeneralText(float value) {
  std::array<char, kNumberTextCapacity> text;
  return {text.data(), WriteExpandedGeneralText(value, 7, text.data())};
}

std::string RoundTripText(double value) {
  std::array<char, kNumberTextCapacity> buffer;
  char* end = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value).ptr;
  return std::string(buffer.data(), end);
}

}  // namespace quenzo::model
