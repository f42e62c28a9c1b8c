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
  EXPECT_TRUE(std::signbit(*ParseNumber("-0")));
}

TEST(ParseNumberTest, TooLargeForADoubleRaisesOverflow) {
  for (const std::string& text : {std::string("1e400"), std::string("-1e400"),
                                  std::string(" 2e308 "), "1" + std::string(9999, '0')}) {
    try {
      ParseNumber(text);
      ADD_FAILURE() << "no fault for " << text.substr(0, 20);
    } catch (const Fault& fault) {
      EXPECT_EQ(fault.code(), FaultCode::kOverflow) << text.substr(0, 20);
    }
  }
}

// Readings are short decimal texts, converted by a quicker road than
// from_chars; both must give the very same double, bit for bit, at every
// length of digits around the fifteen that road takes, every place of the
// point and exponents around its ±22.
TEST(ParseNumberTest, ShortDecimalTextsConvertAsFromCharsDoes) {
  std::mt19937_64 random(7);
  const auto pick = [&](int count) { return static_cast<int>(random() % static_cast<unsigned>(count)); };
  for (int n = 0; n < 200000; ++n) {
    std::string digits;
    const int length = 1 + pick(18);
    for (int d = 0; d < length; ++d) digits += static_cast<char>('0' + pick(10));
    std::string text = pick(4) == 0 ? "-" : "";
    const int point = pick(length + 2) - 1;  // -1: no point
    text += point < 0 ? digits : digits.substr(0, point) + "." + digits.substr(point);
    if (text == "." || text == "-.") text += "5";
    if (pick(3) == 0) text += "e" + std::to_string(pick(60) - 30);
    const std::optional<double> parsed = ParseNumber(text);
    ASSERT_TRUE(parsed) << text;
    const std::string_view unsigned_text =
        std::string_view(text).substr(text.front() == '-' ? 1 : 0);
    double expected = 0;
    std::from_chars(unsigned_text.data(), unsigned_text.data() + unsigned_text.size(), expected);
    if (text.front() == '-') expected = -expected;
    EXPECT_EQ(std::memcmp(&*parsed, &expected, sizeof expected), 0)
        << text << ": " << *parsed << " instead of " << expected;
  }
}

}  // namespace
}  // namespace quenzo::model
