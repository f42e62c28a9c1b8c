/*
 * Pins down which texts ParseNumber takes as numbers, which double each gives and when it throws.
 * There are three outcomes: a value, nullopt for a text that is no number, and an overflow fault
 * for a number too large for a double. Hand-picked tables cover the grammar and the range; the
 * later tests then hold the result against std::from_chars bit for bit, first on chosen edge cases
 * and then on 200000 generated texts.
 */
#include "model/numeric_text.h"

#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <cstring>
#include <optional>
#include <random>
#include <string>

#include "model/fault.h"

namespace quenzo::model {
namespace {

TEST(ParseNumberTest, DecidesAndConvertsInOneStep) {
  struct Case {
    std::string text;
    std::optional<double> value;
  };
  // Each of these three texts is 10000 characters long. The nines after the point lie far below
  // the last bit of 1e299, and the fraction is 1e-9998, which underflows to 0 without a fault.
  const std::string long_integer = "1" + std::string(299, '0') + "." + std::string(9699, '9');
  const std::string long_fraction = "0." + std::string(9997, '0') + "1";
  const std::string leading_zeros = std::string(9997, '0') + "123";
  for (const Case& c : std::initializer_list<Case>{
           {"", std::nullopt},
           {"   ", std::nullopt},
           {"\t", std::nullopt},
           {" 5 ", 5},
           // Only blanks are trimmed: a tab is a character like any other.
           {"\t5\t", std::nullopt},
           {"1.5\t", std::nullopt},
           {"-0", 0},
           {"+1.5", 1.5},
           {"-2.25", -2.25},
           {".5", 0.5},
           {"5.", 5},
           {"007", 7},
           {"1e5", 1e5},
           {"1E-3", 1e-3},
           {"2.5e+2", 250},
           {"1e-400", 0},
           {"4.9e-324", 4.9e-324},
           {long_integer, 1e299},
           {long_fraction, 0},
           {leading_zeros, 123},
           {"5,5", std::nullopt},
           {"1,000", std::nullopt},
           {"inf", std::nullopt},
           {"-inf", std::nullopt},
           {"nan", std::nullopt},
           {"infinity", std::nullopt},
           {"0x10", std::nullopt},
           {"1e", std::nullopt},
           {"1e+", std::nullopt},
           {"e5", std::nullopt},
           {".", std::nullopt},
           {"-", std::nullopt},
           {"+-1", std::nullopt},
           {"--1", std::nullopt},
           {"1.2.3", std::nullopt},
           {"1e5.5", std::nullopt},
           {"12abc", std::nullopt},
           {"1 2", std::nullopt},
           {"5 m", std::nullopt},
       }) {
    EXPECT_EQ(ParseNumber(c.text), c.value) << '"' << c.text.substr(0, 20) << '"';
  }
  // -0 and 0 compare equal, so the table above cannot see whether the sign was kept.
  EXPECT_TRUE(std::signbit(*ParseNumber("-0")));
}

TEST(ParseNumberTest, TooLargeForADoubleRaisesOverflow) {
  for (const std::string& text : {std::string("1e400"), std::string("-1e400"),
                                  std::string(" 2e308 "), "1" + std::string(9999, '0')}) {
    // Caught by hand because EXPECT_THROW would check only the type of the fault, not its code.
    try {
      ParseNumber(text);
      ADD_FAILURE() << "no fault for " << text.substr(0, 20);
    } catch (const Fault& fault) {
      EXPECT_EQ(fault.code(), FaultCode::kOverflow) << text.substr(0, 20);
    }
  }
}

// Texts at the edges of the quick road for plain decimals: digit counts
// around the 19 that fit, values around 2^53,
// exponents around the exact powers' ±22, signs, blanks and characters just
// beside the digits. Each must give what the general road gives: the
// correctly rounded double of from_chars, or no number at all.
TEST(ParseNumberTest, TextsAtTheEdgesOfTheQuickRoadReadAsTheGeneralRoad) {
  const auto general = [](std::string_view text) -> std::optional<double> {
    while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
    const bool negative = !text.empty() && text.front() == '-';
    // from_chars takes a minus but no plus, so one sign is removed here and applied at the end. A
    // second sign must be refused explicitly, or +-1 would read as -1.
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) text.remove_prefix(1);
    if (text.empty() || text.front() == '+' || text.front() == '-') return std::nullopt;
    double value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Leftover characters mean no number. An out-of-range value also gives nullopt here, whereas
    // ParseNumber throws on overflow and returns 0 on underflow, so such texts cannot go into the
    // list below.
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return negative ? -value : value;
  };
  // 9007199254740993 is 2^53 + 1, halfway between two doubles, and rounds to the even
  // 9007199254740992. 18446744073709551616 is 2^64, one more than 64 unsigned bits hold. The slash
  // and the colon are the ASCII neighbours of 0 and 9.
  for (const std::string text : {
           "9007199254740992", "9007199254740993", "9007199254740991", "-9007199254740993",
           "900719925474099.3", "0.9007199254740993", "12345678", "123456789",
           "1234567890123456", "12345678901234567", "1234567890123456789",
           "12345678901234567890", "18446744073709551615", "18446744073709551616",
           "0.1", "0.3", "2.2250738585072014e-308", "1.7976931348623157e308",
           "1e22", "1e23", "-1e-22", "1e-23", "123456789e-22", "9007199254740993e-22",
           "4.35e22", "1e0022", "1e00022", "0e99999", "0.000000000000000000001",
           "000000000000000000001", "1.000000000000000000000",
           " +0.5", "-0.5 ", "+00000000.00000001", "  12345678.87654321  ",
           "12345678:", "1234567/", "1234567:8", "/12345678", "12345678.:", "1.2345678e",
           "12345678 9", "1234\xB0" "5678", "99999999999999999999e-30",
       }) {
    const std::optional<double> expected = general(text);
    const std::optional<double> parsed = ParseNumber(text);
    // An assertion, not an expectation, since both values are dereferenced below once one is known
    // to exist.
    ASSERT_EQ(parsed.has_value(), expected.has_value()) << '"' << text << '"';
    if (parsed) {
      EXPECT_EQ(std::memcmp(&*parsed, &*expected, sizeof(double)), 0)
          << '"' << text << "\": " << *parsed << " instead of " << *expected;
    }
  }
}

// Readings are short decimal texts, converted by a quicker road than
// from_chars; both must give the very same double, bit for bit, at every
// length of digits around the fifteen that road takes, every place of the
// point and exponents around its ±22.
TEST(ParseNumberTest, ShortDecimalTextsConvertAsFromCharsDoes) {
  // The fixed seed and the plain remainder in pick give the same texts on every run and platform;
  // the standard distributions may differ between libraries.
  std::mt19937_64 random(7);
  const auto pick = [&](int count) { return static_cast<int>(random() % static_cast<unsigned>(count)); };
  for (int n = 0; n < 200000; ++n) {
    std::string digits;
    const int length = 1 + pick(18);
    for (int d = 0; d < length; ++d) digits += static_cast<char>('0' + pick(10));
    std::string text = pick(4) == 0 ? "-" : "";
    // Runs from -1 to length: for the digits 123, 0 gives .123, 1 gives 1.23 and 3 gives 123. with
    // the point last.
    const int point = pick(length + 2) - 1;  // -1: no point
    text += point < 0 ? digits : digits.substr(0, point) + "." + digits.substr(point);
    if (text == "." || text == "-.") text += "5";
    if (pick(3) == 0) text += "e" + std::to_string(pick(60) - 30);
    const std::optional<double> parsed = ParseNumber(text);
    ASSERT_TRUE(parsed) << text;
    const std::string_view unsigned_text =
        std::string_view(text).substr(text.front() == '-' ? 1 : 0);
    double expected = 0;
    // The error code can go unread: at most 18 digits and exponents from -30 to 29 stay far inside
    // a double's range.
    std::from_chars(unsigned_text.data(), unsigned_text.data() + unsigned_text.size(), expected);
    // Negating afterwards also turns a zero into -0, which the bitwise comparison tells from 0.
    if (text.front() == '-') expected = -expected;
    EXPECT_EQ(std::memcmp(&*parsed, &expected, sizeof expected), 0)
        << text << ": " << *parsed << " instead of " << expected;
  }
}

}  // namespace
}  // namespace quenzo::model
