#include "model/numeric_text.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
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

}  // namespace
}  // namespace quenzo::model
