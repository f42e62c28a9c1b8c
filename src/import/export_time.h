#pragma once

#include <optional>
#include <string_view>

namespace quenzo::import {

inline constexpr long long kSecondsPerDay = 86400;

// A moment in an export: whole seconds, counted from midnight for a clock
// time and from 1970-01-01 00:00:00 for a date and time, and the fraction
// of a second beside them, so that the elapsed time between two readings
// keeps the digits the logger wrote.
struct TimeStamp {
  long long seconds = 0;
  double fraction = 0;
  friend bool operator==(const TimeStamp&, const TimeStamp&) = default;
};

bool Earlier(const TimeStamp& a, const TimeStamp& b);
double SecondsBetween(const TimeStamp& from, const TimeStamp& to);

// hh:mm, hh:mm:ss or hh:mm:ss.fff (one or two digits of hours, 0 to 23; a
// comma may stand for the point), or the same on a 12-hour clock, hours 1 to
// 12 followed by AM or PM (12 AM is midnight, 12 PM noon); seconds from
// midnight.
std::optional<TimeStamp> ParseClockTime(std::string_view text);

// YYYY-MM-DD, YYYY/MM/DD or MM/DD/YYYY (month and day in one or two
// digits), a real day of the Gregorian calendar; its midnight.
std::optional<TimeStamp> ParseDate(std::string_view text);

// A date as above, a blank (or a T) and a clock time.
std::optional<TimeStamp> ParseDateAndTime(std::string_view text);

// A starting time given by the user: a clock time, or a date and time.
struct StartTime {
  TimeStamp stamp;
  bool dated = false;
};
std::optional<StartTime> ParseStartTime(std::string_view text);

}  // namespace quenzo::import
