#include "model/number_text.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <limits>
#include <sstream>
#include <string>

#include "model/fault.h"
#include "support/comma_locale.h"

namespace quenzo::model {
namespace {

struct NumberCase {
  int kind;
  float value;
  const char* text;
};

// The kinds by their numbers, so that a table can give numbers of no kind too.
std::string Formatted(int kind, float value) {
  std::string text = "unchanged";
  NumberToText(static_cast<NumberTextKind>(kind), value, text);
  return text;
}

void ExpectTexts(std::initializer_list<NumberCase> cases) {
  for (const NumberCase& c : cases) {
    EXPECT_EQ(Formatted(c.kind, c.value), c.text) << "kind " << c.kind << ", value " << c.value;
  }
}

TEST(NumberToTextTest, DocumentedExamples) {
  ExpectTexts({
      {2, 0.864f, "0.864"},
      {2, 123.456f, "123.0"},
      {2, 0.0012345f, "0.00123"},
      {2, 0.001f, "1.00e-3"},
      {2, 0.000123f, "1.23e-4"},
      {2, 19.1f, "19.1"},
      {2, 2.5e-7f, "2.50e-7"},
      {2, 123456.0f, "1.23e+5"},
      {2, 99999.0f, "100000.0"},
      {2, -0.5f, "-5.00e-1"},
      {2, 0.0f, "0.00e+0"},
      {1, 0.0f, "0.00"},
      {1, 2.5f, "2.50"},
      {1, 0.0005f, "5.00e-4"},
      {1, 2500000.0f, "2.50e+6"},
  });
}

// Kind 2 decides on the value its three-digit text reads back as.
TEST(NumberToTextTest, ResultBoundariesUseTheThreeDigitValue) {
  ExpectTexts({
      {2, 0.0010001f, "1.00e-3"},
      {2, 0.00099996f, "1.00e-3"},
      {2, 0.00101f, "0.00101"},
      {2, 0.001005f, "1.00e-3"},  // 0.0010049999…: the binary value decides
      {2, 100000.0f, "100000.0"},
      {2, 100499.0f, "100000.0"},
      {2, 100500.0f, "1.01e+5"},
      {2, 9.996f, "10.0"},
      {2, 12345.0f, "12300.0"},
      {2, 100.0f, "100.0"},
      {2, 2.5f, "2.5"},
      {2, 0.0123f, "0.0123"},
      {2, 3.4028235e38f, "3.40e+38"},
      {2, 1e-45f, "1.40e-45"},
  });
}

TEST(NumberToTextTest, NegativeResultsAreScientificAndNegativeAxisValuesZero) {
  ExpectTexts({
      {2, -0.01f, "-1.00e-2"},
      {2, -123.4f, "-1.23e+2"},
      {2, -200000.0f, "-2.00e+5"},
      {2, -1.125f, "-1.13e+0"},
      {2, -0.0f, "0.00e+0"},
      {1, -2.5f, "0.00"},
      {1, -1e10f, "0.00"},
      {1, -0.0f, "0.00"},
  });
}

TEST(NumberToTextTest, AxisLabelBoundaries) {
  ExpectTexts({
      {1, 5e-10f, "0.00"},
      {1, 1e-9f, "1.00e-9"},
      {1, 0.0009996f, "1.00e-3"},
      {1, 0.001f, "0.00"},
      {1, 0.005f, "0.00"},  // 0.004999999888…: the binary value decides
      {1, 999.996f, "1000.00"},
      {1, 1e6f, "1000000.00"},
      {1, 1000001.0f, "1.00e+6"},
      {1, 123456.789f, "123456.79"},
  });
}

// Exact binary ties round away from zero in every format (half to even would
// give 0.12, 0.62, 1.12, 1.12e+5, 1.00e+5).
TEST(NumberToTextTest, TiesRoundHalfAwayFromZero) {
  ExpectTexts({
      {1, 0.125f, "0.13"},
      {1, 0.625f, "0.63"},
      {1, 1125000.0f, "1.13e+6"},
      {2, 1.125f, "1.13"},
      {2, 112500.0f, "1.13e+5"},
      {2, 100500.0f, "1.01e+5"},
  });
}

TEST(NumberToTextTest, OtherKindsLeaveTheTextUnchanged) {
  ExpectTexts({
      {0, 1.5f, "unchanged"},
      {3, 1.5f, "unchanged"},
      {-1, 1.5f, "unchanged"},
  });
}

TEST(NumberToTextTest, NonFiniteValuesRaiseOverflow) {
  for (const float value : {std::numeric_limits<float>::infinity(),
                            -std::numeric_limits<float>::infinity(),
                            std::numeric_limits<float>::quiet_NaN()}) {
    std::string text = "kept";
    try {
      NumberToText(NumberTextKind::kResult, value, text);
      ADD_FAILURE() << "no fault for " << value;
    } catch (const Fault& fault) {
      EXPECT_EQ(fault.code(), FaultCode::kOverflow);
    }
    EXPECT_EQ(text, "kept");
  }
}

TEST(NumberToTextTest, DoubleEntryPointsRoundToSingleFirst) {
  EXPECT_EQ(ResultText(0.864), "0.864");
  EXPECT_EQ(ResultText(0.3 * 100), "30.0");
  EXPECT_EQ(AxisLabelText(2.5), "2.50");
  EXPECT_EQ(AxisLabelText(-3.0), "0.00");
  try {
    ResultText(1e39);
    ADD_FAILURE() << "no fault for 1e39";
  } catch (const Fault& fault) {
    EXPECT_EQ(fault.code(), FaultCode::kOverflow);
  }
  EXPECT_THROW(AxisLabelText(std::nan("")), Fault);
}

// The desktop sets the C library's locale from the environment; a comma
// locale must change nothing.
TEST(NumberToTextTest, IgnoresTheCurrentLocale) {
  std::string result, scientific, axis, general;
  {
    const testing::CommaLocale comma;
    QUENZO_NEED_COMMA_LOCALE(comma);
    result = Formatted(2, 0.864f);
    scientific = Formatted(2, 123456.0f);
    axis = Formatted(1, 2.5f);
    general = DoubleGeneralText(0.25);
  }
  EXPECT_EQ(result, "0.864");
  EXPECT_EQ(scientific, "1.23e+5");
  EXPECT_EQ(axis, "2.50");
  EXPECT_EQ(general, "0.25");
}

TEST(GeneralTextTest, SingleKeepsSevenSignificantDigits) {
  struct Case {
    float value;
    const char* text;
  };
  for (const Case& c : std::initializer_list<Case>{
           {0.4f, "0.4"},
           {0.01f, "0.01"},
           {12.0f, "12"},
           {0.25f, "0.25"},
           {0.166f, "0.166"},
           {0.1f + 0.2f, "0.3"},
           {0.0f, "0"},
           {-0.0f, "0"},
           {-2.5f, "-2.5"},
           {0.0001f, "0.0001"},
           {1e-5f, "1E-05"},
           {1.5e-5f, "1.5E-05"},
           {-1e-5f, "-1E-05"},
           {1234567.0f, "1234567"},
           {1234566.5f, "1234567"},
           {12345678.0f, "1.234568E+07"},
           {1e10f, "1E+10"},
           {std::nextafter(2.0f, 0.0f), "2"},
           {3.4028235e38f, "3.402823E+38"},
           {1e-45f, "1.401298E-45"},
       }) {
    EXPECT_EQ(SingleGeneralText(c.value), c.text) << c.value;
  }
}

TEST(GeneralTextTest, DoubleKeepsFifteenSignificantDigits) {
  struct Case {
    double value;
    const char* text;
  };
  for (const Case& c : std::initializer_list<Case>{
           {12.0, "12"},
           {0.25, "0.25"},
           {0.1, "0.1"},
           {0.166, "0.166"},
           {0.1 + 0.2, "0.3"},
           {0.3 * 100, "30"},
           {1.0 / 3, "0.333333333333333"},
           {2.0 / 3, "0.666666666666667"},
           {0.0, "0"},
           {-0.0, "0"},
           {1e-5, "1E-05"},
           {-1.5e-7, "-1.5E-07"},
           {std::nextafter(1e-4, 0.0), "0.0001"},
           {1e14, "100000000000000"},
           {1e15, "1E+15"},
           {999999999999999.9, "1E+15"},
           {123456789012345.6, "123456789012346"},
           {112589990684262.5, "112589990684263"},
           {1e100, "1E+100"},
           {1e-300, "1E-300"},
           {1.7976931348623157e308, "1.79769313486232E+308"},
           {4.9e-324, "4.94065645841247E-324"},
       }) {
    EXPECT_EQ(DoubleGeneralText(c.value), c.text) << c.value;
  }
  EXPECT_THROW(DoubleGeneralText(std::numeric_limits<double>::infinity()), Fault);
  EXPECT_THROW(SingleGeneralText(std::numeric_limits<float>::quiet_NaN()), Fault);
}

// The result and the general text of a single come from an integer path
// where it can be sure, and from the decimal expansion elsewhere: both must
// give these texts. The cases lie where the path can go wrong: exact binary
// ties at the cut, carries into a new digit, the ends of the fixed form of a
// result, the exponent switch of the general text, and the values the path
// leaves to the expansion (subnormals, the far ends of the range).
TEST(NumberFormatsTest, IntegerPathAndExpansionAgreeOnHardCases) {
  struct Case {
    float value;
    const char* result;
    const char* general;
  };
  for (const Case& c : std::initializer_list<Case>{
           // ties, half away from zero
           {1.125f, "1.13", "1.125"},
           {-1.125f, "-1.13e+0", "-1.125"},
           {112500.0f, "1.13e+5", "112500"},
           {1234566.5f, "1.23e+6", "1234567"},
           {-1234566.5f, "-1.23e+6", "-1234567"},
           {999.5f, "1000.0", "999.5"},
           {0.5078125f, "0.508", "0.5078125"},
           // just off a tie: the binary value decides
           {0.001005f, "1.00e-3", "0.001005"},
           {9.995f, "9.99", "9.995"},
           {std::nextafter(999.5f, 0.0f), "999.0", "999.4999"},
           // carries into a new digit
           {9.996f, "10.0", "9.996"},
           {99950.0f, "100000.0", "99950"},
           {999500.0f, "1.00e+6", "999500"},
           {0.01f, "0.01", "0.01"},    // 9.99999978e-3
           {1e-5f, "1.00e-5", "1E-05"},  // 9.99999975e-6
           {9999999.0f, "1.00e+7", "9999999"},
           // the ends of the fixed result: above 0.001, up to 100000
           {0.001f, "1.00e-3", "0.001"},
           {std::nextafter(0.001f, 1.0f), "1.00e-3", "0.001"},
           {0.0010050001f, "0.00101", "0.001005"},
           {0.0009995f, "1.00e-3", "0.0009995"},
           {100000.0f, "100000.0", "100000"},
           {100499.99f, "100000.0", "100500"},
           {100500.0f, "1.01e+5", "100500"},
           // the general text's exponent switch: below 1e-4, from 1e7
           {0.0001f, "1.00e-4", "0.0001"},  // 9.9999997e-5, carried
           {std::nextafter(0.0001f, 0.0f), "1.00e-4", "9.999999E-05"},
           {9.9999e-5f, "1.00e-4", "9.9999E-05"},
           {1e7f, "1.00e+7", "1E+07"},
           {12345678.0f, "1.23e+7", "1.234568E+07"},
           // signs and zeros
           {-0.5f, "-5.00e-1", "-0.5"},
           {-99999.0f, "-1.00e+5", "-99999"},
           {0.0f, "0.00e+0", "0"},
           {-0.0f, "0.00e+0", "0"},
           // left to the expansion
           {1e-45f, "1.40e-45", "1.401298E-45"},
           {-1.1754942e-38f, "-1.18e-38", "-1.175494E-38"},
           {1.1754944e-38f, "1.18e-38", "1.175494E-38"},
           {3.4028235e38f, "3.40e+38", "3.402823E+38"},
           {1.5e-30f, "1.50e-30", "1.5E-30"},
           {2.5e20f, "2.50e+20", "2.5E+20"},
       }) {
    EXPECT_EQ(Formatted(2, c.value), c.result) << c.value;
    EXPECT_EQ(ExpandedResultValue(c.value), c.result) << c.value;
    EXPECT_EQ(SingleGeneralText(c.value), c.general) << c.value;
    EXPECT_EQ(ExpandedSingleGeneralText(c.value), c.general) << c.value;
  }
}

// Ten thousand values, mostly ones whose digits lie near a cut (decimal
// texts of a few digits, halves of the last digit kept, sums of powers of
// two) and some of every bit pattern, with the texts each format gave them
// when they were recorded. A line is the format (A axis label, R result
// value, S single general, D double general), the value's bits in hex and
// its text.
TEST(NumberFormatsTest, AgreeWithTheRecordedTextsOfManyValues) {
  std::ifstream file(QUENZO_FIXTURE_DIR "/number_texts/formatted_values.txt");
  ASSERT_TRUE(file) << "fixture missing";
  int compared = 0;
  for (std::string line; std::getline(file, line);) {
    std::istringstream fields(line);
    char format = 0;
    std::string bits_hex, expected;
    fields >> format >> bits_hex >> expected;
    const std::uint64_t bits = std::stoull(bits_hex, nullptr, 16);
    float single = 0;
    double value = 0;
    const auto single_bits = static_cast<std::uint32_t>(bits);
    std::memcpy(&single, &single_bits, sizeof single);
    std::memcpy(&value, &bits, sizeof value);
    std::string text;
    switch (format) {
      case 'A': text = Formatted(1, single); break;
      case 'R': text = Formatted(2, single); break;
      case 'S': text = SingleGeneralText(single); break;
      case 'D': text = DoubleGeneralText(value); break;
      default: FAIL() << "bad fixture line: " << line;
    }
    EXPECT_EQ(text, expected) << line;
    ++compared;
  }
  EXPECT_GT(compared, 0);
}

}  // namespace
}  // namespace quenzo::model
