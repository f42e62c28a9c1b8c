/*
 * Checks how clock times, dates and fields holding both turn into a TimeStamp, which keeps whole
 * seconds and the fraction of a second apart. A clock time counts from midnight and a date from
 * 1970-01-01, so a combined field is the sum of the two, less any UTC offset. Most tests run a
 * table of texts through one parser, with nullopt for a text it must refuse. The last ones compare
 * two stamps and tell a bare clock time from a dated start.
 */
#include "import/export_time.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace quenzo::import {
namespace {

constexpr long long kDay = kSecondsPerDay;
// 2024-05-01 is 19844 days after 1970-01-01.
constexpr long long kMayFirst2024 = 19844 * kDay;

struct StampCase {
  std::string text;
  std::optional<TimeStamp> stamp;
};

TEST(ExportTimeTest, ClockTimes) {
  // The hour may have one digit, but minutes and seconds need two. A fraction takes a point or a
  // comma, needs at least one digit and may only follow seconds, so 12:00.5 is refused.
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
      {"12:00:00.", std::nullopt},
      {"123:00:00", std::nullopt},
      {"", std::nullopt},
      // Without seconds.
      {"12:00", TimeStamp{43200, 0}},
      {"0:05", TimeStamp{300, 0}},
      {"23:59", TimeStamp{86340, 0}},
      {"24:00", std::nullopt},
      {"12:60", std::nullopt},
      {"12:5", std::nullopt},
      {"12:", std::nullopt},
      {"12:00.5", std::nullopt},
      {"12:00:", std::nullopt},
  };
  for (const StampCase& c : cases) EXPECT_EQ(ParseClockTime(c.text), c.stamp) << c.text;
}

TEST(ExportTimeTest, TwelveHourClockTimes) {
  // Hour 12 counts as 0 before PM adds twelve hours: 12:59:59 AM is 3599 and 12:30 PM is 43200 +
  // 1800 = 45000. With a marker the hour must lie in 1 to 12, so 0:30:00 AM and 13:00:00 PM are
  // refused.
  const StampCase cases[] = {
      {"1:05:09 PM", TimeStamp{13 * 3600 + 5 * 60 + 9, 0}},
      {"12:00:00 AM", TimeStamp{0, 0}},
      {"12:59:59 AM", TimeStamp{3599, 0}},
      {"12:00:00 PM", TimeStamp{43200, 0}},
      {"12:30 PM", TimeStamp{45000, 0}},
      {"11:59:59.5 PM", TimeStamp{86399, 0.5}},
      {"1:05:09 am", TimeStamp{3909, 0}},
      {"9:00:30pm", TimeStamp{75630, 0}},
      {"09:00:30  Pm", TimeStamp{75630, 0}},
      {"0:30:00 AM", std::nullopt},
      {"13:00:00 PM", std::nullopt},
      {"1:05:09 P", std::nullopt},
      {"1:05:09 PMT", std::nullopt},
      {"1:05:09 XM", std::nullopt},
      {"1:05:09 P M", std::nullopt},
      {"PM", std::nullopt},
  };
  for (const StampCase& c : cases) EXPECT_EQ(ParseClockTime(c.text), c.stamp) << c.text;
}

TEST(ExportTimeTest, DatesInTheThreeOrders) {
  // Both separators must match and the year needs four digits. 29 February lies 1 + 31 + 30 = 62
  // days before 1 May, and dates before 1970 give negative seconds.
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
      // Day first when the first field cannot be a month, dots as in one.
      {"13/05/2024", TimeStamp{kMayFirst2024 + 12 * kDay, 0}},
      {"14.05.2024", TimeStamp{kMayFirst2024 + 13 * kDay, 0}},
      {"05.01.2024", TimeStamp{kMayFirst2024, 0}},
      {"05.01/2024", std::nullopt},
      {"13/13/2024", std::nullopt},
  };
  for (const StampCase& c : cases) EXPECT_EQ(ParseDate(c.text), c.stamp) << c.text;
  // 2000-01-01 is day 10957, and January with 28 days of February adds 59. Unlike 1900, 2000 is a
  // leap year because 400 divides it.
  EXPECT_EQ(ParseDate("2000-02-29"), (TimeStamp{(10957 + 59) * kDay, 0}));
  // An order given is kept, and a year first reads the same in any.
  EXPECT_EQ(ParseDate("01/05/2024", DateOrder::kDayFirst), (TimeStamp{kMayFirst2024, 0}));
  // Read day first this is 5 January, 26 + 29 + 31 + 30 + 1 = 117 days before 1 May.
  EXPECT_EQ(ParseDate("05/01/2024", DateOrder::kDayFirst), (TimeStamp{kMayFirst2024 - 117 * kDay, 0}));
  // A given order switches off the fallback to day first that reads this same text as 13 May
  // above.
  EXPECT_EQ(ParseDate("13/05/2024", DateOrder::kMonthFirst), std::nullopt);
  EXPECT_EQ(ParseDate("05/01/2024", DateOrder::kYearFirst), std::nullopt);
  EXPECT_EQ(ParseDate("2024-05-01", DateOrder::kDayFirst), (TimeStamp{kMayFirst2024, 0}));
}

TEST(ExportTimeTest, DateAndTimeInOneField) {
  // 09:00:30 is 32430 seconds into the day. An offset is subtracted with its sign, so 11:00:30 at
  // +02:00 and 04:30:30 at -0430 both come to 32430.
  const StampCase cases[] = {
      {"2024-05-01 09:00:30", TimeStamp{kMayFirst2024 + 32430, 0}},
      {"2024-05-01T09:00:30.5", TimeStamp{kMayFirst2024 + 32430, 0.5}},
      {"05/01/2024  09:00:30", TimeStamp{kMayFirst2024 + 32430, 0}},
      {"5/1/2024 9:00:30 PM", TimeStamp{kMayFirst2024 + 75630, 0}},
      {"5/1/2024 12:00:30 AM", TimeStamp{kMayFirst2024 + 30, 0}},
      {"2024-05-01 09:00", TimeStamp{kMayFirst2024 + 32400, 0}},
      {"2024-05-01", std::nullopt},
      {"2024-05-01 ", std::nullopt},
      {"2024-05-0109:00:30", std::nullopt},
      {"09:00:30", std::nullopt},
      // ISO 8601 in UTC or with an offset, which is taken off.
      {"2024-05-01T09:00:30Z", TimeStamp{kMayFirst2024 + 32430, 0}},
      {"2024-05-01T11:00:30.25+02:00", TimeStamp{kMayFirst2024 + 32430, 0.25}},
      {"2024-05-01T04:30:30-0430", TimeStamp{kMayFirst2024 + 32430, 0}},
      {"2024-05-01T10:00:30+01", TimeStamp{kMayFirst2024 + 32430, 0}},
      {"2024-05-01 10:00:30 +01:00", std::nullopt},
      {"2024-05-01T10:00:30+1:00", std::nullopt},
      {"2024-05-01T10:00:30+24:00", std::nullopt},
      {"2024-05-01T10:00:30+01:00Z", std::nullopt},
      {"14.05.2024 09:00:30", TimeStamp{kMayFirst2024 + 13 * kDay + 32430, 0}},
  };
  for (const StampCase& c : cases) EXPECT_EQ(ParseDateAndTime(c.text), c.stamp) << c.text;
}

TEST(ExportTimeTest, ElapsedSecondsKeepTheWrittenDigits) {
  // Seconds since 1970 as one double would lose the thousandth.
  const TimeStamp from = *ParseDateAndTime("2024-05-01 09:00:00.250");
  const TimeStamp to = *ParseDateAndTime("2024-05-02 09:00:00.251");
  // The expected value is built from a whole part and a difference of fractions because the
  // comparison is exact; a literal 86400.001 need not be the same double.
  EXPECT_EQ(SecondsBetween(from, to), 86400 + (0.251 - 0.25));
  EXPECT_TRUE(Earlier(from, to));
  EXPECT_FALSE(Earlier(to, from));
  // Within the same second the fraction decides, and equal stamps are not earlier than each other.
  EXPECT_TRUE(Earlier(TimeStamp{5, 0.1}, TimeStamp{5, 0.2}));
  EXPECT_FALSE(Earlier(from, from));
}

TEST(ExportTimeTest, StartTimeIsAClockTimeOrADateAndTime) {
  // The flag tells whether the stamp counts from 1970 or only from midnight.
  EXPECT_EQ(ParseStartTime("09:00:00")->dated, false);
  EXPECT_EQ(ParseStartTime("2024-05-01 09:00:00")->dated, true);
  EXPECT_EQ(ParseStartTime("2024-05-01 09:00:00")->stamp.seconds, kMayFirst2024 + 32400);
  EXPECT_FALSE(ParseStartTime("2024-05-01"));
  EXPECT_FALSE(ParseStartTime("9am"));
}

}  // namespace
}  // namespace quenzo::import
