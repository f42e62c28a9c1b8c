/*
 * Checks the conversions between Windows-1252 bytes and UTF-8 text, both on text that maps cleanly
 * and on text that cannot be mapped. Results are compared byte for byte, and a flag passed by
 * pointer tells whether a character was lost. The parameterized cases run the same input through
 * the conversion of a view and the one that takes over a string, so the two are held to one
 * result.
 */
#include "files/windows_1252.h"

#include <gtest/gtest.h>

namespace quenzo::files {
namespace {

// Windows-1252 gives no character to five bytes, such as 0x81, yet these must come back unchanged
// too. The counter is an int because a one-byte counter could never reach 256 and the loop would
// not end.
TEST(Windows1252Test, EveryByteSurvivesTheRoundTrip) {
  std::string all;
  for (int byte = 0; byte < 256; ++byte) all.push_back(static_cast<char>(byte));
  bool unmappable = false;
  EXPECT_EQ(Utf8ToWindows1252(Windows1252ToUtf8(all), &unmappable), all);
  EXPECT_FALSE(unmappable);
}

// From 0xA0 up a byte equals its code point, but 0x80 to 0x9F do not: 0x80 is U+20AC.
TEST(Windows1252Test, MapsTheHighControlRangeToItsCharacters) {
  EXPECT_EQ(Windows1252ToUtf8("\x80\x8A\x97\x9F\xA0\xFF"),
            "\u20AC\u0160\u2014\u0178\u00A0\u00FF");
  bool unmappable = false;
  EXPECT_EQ(Utf8ToWindows1252("\u20AC \u2122 \u00E9", &unmappable), "\x80 \x99 \xE9");
  EXPECT_FALSE(unmappable);
}

struct UnmappableCase {
  const char* name;
  std::string utf8;
  std::string expected;
};

class UnmappableTest : public ::testing::TestWithParam<UnmappableCase> {};

TEST_P(UnmappableTest, BecomesAQuestionMarkAndSetsTheFlag) {
  bool unmappable = false;
  EXPECT_EQ(Utf8ToWindows1252(GetParam().utf8, &unmappable), GetParam().expected);
  EXPECT_TRUE(unmappable);
  // A text taken over is converted the same.
  bool taken_unmappable = false;
  // A second flag, still false, is needed: the first one is already true and would hide a
  // conversion that fails to set it.
  EXPECT_EQ(TakenToWindows1252(std::string(GetParam().utf8), &taken_unmappable),
            GetParam().expected);
  EXPECT_TRUE(taken_unmappable);
}

TEST(Windows1252Test, ATextTakenOverConvertsAsAView) {
  bool unmappable = false;
  EXPECT_EQ(TakenToWindows1252(std::string("plain ASCII,\r\n"), &unmappable), "plain ASCII,\r\n");
  EXPECT_EQ(TakenToWindows1252(std::string("\u20AC \u00E9"), &unmappable), "\x80 \xE9");
  EXPECT_FALSE(unmappable);
}

// Eight bytes at a time and the rest one by one: a high byte is found in
// either part, at either end.
TEST(Windows1252Test, IsAsciiLooksAtEveryByte) {
  EXPECT_TRUE(IsAscii(""));
  EXPECT_TRUE(IsAscii(std::string(8, '\x7F')));
  // The sizes sit around the eight-byte step: 7 is all remainder, 8 is one full step, 9 adds a
  // single byte, and 23 is two steps and seven bytes.
  for (const std::size_t size : {1u, 7u, 8u, 9u, 16u, 23u}) {
    for (const std::size_t at : {std::size_t{0}, size / 2, size - 1}) {
      std::string text(size, 'a');
      EXPECT_TRUE(IsAscii(text)) << size;
      text[at] = '\xE9';
      EXPECT_FALSE(IsAscii(text)) << size << " at " << at;
    }
  }
}

// A broken sequence costs one question mark, not one per byte: the three bytes of the surrogate
// become a single "?". The names end up in the test names, so they must be unique and free of
// spaces.
INSTANTIATE_TEST_SUITE_P(
    Cases, UnmappableTest,
    ::testing::Values(UnmappableCase{"OutsideTheCodePage", "\u65E5\u672C ok", "?? ok"},
                      UnmappableCase{"BeyondTheBasicPlane", "a\U0001F600b", "a?b"},
                      UnmappableCase{"StrayContinuationByte", "a\x80z", "a?z"},
                      UnmappableCase{"CutShortSequence", "ab\xC3", "ab?"},
                      UnmappableCase{"OverlongSequence", "\xC0\xAFx", "?x"},
                      UnmappableCase{"Surrogate", "\xED\xA0\x80", "?"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace quenzo::files
