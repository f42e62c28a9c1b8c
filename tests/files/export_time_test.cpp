/*
 * Checks how times and dates written in exported data become time stamps, which hold whole seconds
 * since 1970-01-01, or since midnight for a bare clock time, with the fraction of a second apart.
 * Tables of texts cover clock times, dates and the two together, with an empty result for each
 * text that must be refused. The last tests cover differences, ordering and start times, which
 * build on those parsers.
 */
#include "files/export_time.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace quenzo::files {
namespace {

constexpr long long kDay = kSecondsPerDay;
// 2024-05-01 is 19844 days after 1970-01-01.
constexpr long long kMayFirst2024 = 19844 * kDay;

// An empty stamp means the text must be refused. The text is also printed on failure to tell the
// rows apart.
struct StampCase {
  std::string text;
  std::optional<TimeStamp> stamp;
};

TEST(ExportTimeTest, ClockTimes) {
  // Hours may have one digit, but minutes and seconds need two. A fraction may follow a point or a
  // comma and must have digits, and outer blanks are allowed.
  const StampCase cases[] = {
      {"00:00:00", TimeStamp{0, 0}},
      {"9:05:07", TimeStamp{9 * 3600 + 5 * 60 + 7, 0}},
      {" 23:59:59.250 ", TimeStamp{86399, 0.25}},
      {"12:00:00,5", TimeStamp{43200, 0.5}},
      {"12:00:00.001", TimeStamp{43200, 0.001}},
      {"24:00:00", std::nullopt},
      {"12:60:00", std::nullopt},
      {"12:00:60", std::nullopt},
      {"12:5:00", std::nullopt},
      {"12:00", std::nullopt},
      {"12:00:00.", std::nullopt},
      {"12:00:00 PM", std::nullopt},
      {"123:00:00", std::nullopt},
      {"", std::nullopt},
  };
  for (const StampCase& c : cases) EXPECT_EQ(ParseClockTime(c.text), c.stamp) << c.text;
}

TEST(ExportTimeTest, DatesInTheThreeOrders) {
  // With slashes and the year last, the month comes first: 5/1/2024 is the first of May. From 29
  // February 2024 to that day is 1 + 31 + 30 = 62 days.
  const StampCase cases[] = {
      {"1970-01-01", TimeStamp{0, 0}},
      {"2024-05-01", TimeStamp{kMayFirst2024, 0}},
      {"2024/05/01", TimeStamp{kMayFirst2024, 0}},
      {"05/01/2024", TimeStamp{kMayFirst2024, 0}},
      {"5/1/2024", TimeStamp{kMayFirst2024, 0}},
      {"2024-02-29", TimeStamp{kMayFirst2024 - (1 + 31 + 30) * kDay, 0}},
      {"1969-12-31", TimeStamp{-kDay, 0}},
      {"2023-02-29", std::nullopt},
      {"1900-02-29", std::nullopt},
      {"2024-13-01", std::nullopt},
      {"2024-04-31", std::nullopt},
      {"2024-05/01", std::nullopt},
      {"01/05/24", std::nullopt},
      {"2024.05.01", std::nullopt},
  };
  for (const StampCase& c : cases) EXPECT_EQ(ParseDate(c.text), c.stamp) << c.text;
  // A century year is a leap year only if 400 divides it, so 2000 passes where 1900 fails above. 1
  // January 2000 is day 10957, and 29 February follows 31 + 28 = 59 days later.
  EXPECT_EQ(ParseDate("2000-02-29"), (TimeStamp{(10957 + 59) * kDay, 0}));
}

TEST(ExportTimeTest, DateAndTimeInOneField) {
  // 09:00:30 is 9 * 3600 + 30 = 32430 seconds. Blanks or a T must separate the two parts, and
  // neither part may stand alone.
  const StampCase cases[] = {
      {"2024-05-01 09:00:30", TimeStamp{kMayFirst2024 + 32430, 0}},
      {"2024-05-01T09:00:30.5", TimeStamp{kMayFirst2024 + 32430, 0.5}},
      {"05/01/2024  09:00:30", TimeStamp{kMayFirst2024 + 32430, 0}},
      {"2024-05-01", std::nullopt},
      {"2024-05-01 ", std::nullopt},
      {"2024-05-0109:00:30", std::nullopt},
      {"09:00:30", std::nullopt},
  };
  for (const StampCase& c : cases) EXPECT_EQ(ParseDateAndTime(c.text), c.stamp) << c.text;
}

TEST(ExportTimeTest, ElapsedSecondsKeepTheWrittenDigits) {
  // Seconds since 1970 as one double would lose the thousandth.
  const TimeStamp from = *ParseDateAndTime("2024-05-01 09:00:00.250");
  const TimeStamp to = *ParseDateAndTime("2024-05-02 09:00:00.251");
  // The comparison is exact, so the expected value is formed in the same way: whole seconds and
  // fractions are subtracted separately and then added.
  EXPECT_EQ(SecondsBetween(from, to), 86400 + (0.251 - 0.25));
  EXPECT_TRUE(Earlier(from, to));
  EXPECT_FALSE(Earlier(to, from));
  // When the whole seconds are equal, the fraction decides.
  EXPECT_TRUE(Earlier(TimeStamp{5, 0.1}, TimeStamp{5, 0.2}));
  // The order is strict: a stamp is not earlier than itself.
  EXPECT_FALSE(Earlier(from, from));
}

TEST(ExportTimeTest, StartTimeIsAClockTimeOrADateAndTime) {
  // The flag tells the caller whether the seconds count from midnight or from 1970.
  EXPECT_EQ(ParseStartTime("09:00:00")->dated, false);
  EXPECT_EQ(ParseStartTime("2024-05-01 09:00:00")->dated, true);
  EXPECT_EQ(ParseStartTime("2024-05-01 09:00:00")->stamp.seconds, kMayFirst2024 + 32400);
  EXPECT_FALSE(ParseStartTime("2024-05-01"));
  EXPECT_FALSE(ParseStartTime("9am"));
}

}  // namespace
}  // namespace quenzo::files
