#pragma once

#include <optional>
#include <string>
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

// Which of the two fields before the year of a date is the day. A date
// that starts with a four-digit year is year, month, day whatever the
// order; kYearFirst admits no other date, and kUndecided reads a date
// month first when it can and day first when only that is a date.
enum class DateOrder { kUndecided, kDayFirst, kMonthFirst, kYearFirst };

// The numbers of a date as written, before the order is known.
struct DateFields {
  bool year_first = false;
  int first = 0;   // the month of a year-first date
  int second = 0;  // its day
  int year = 0;
  friend bool operator==(const DateFields&, const DateFields&) = default;
};

// The fields of the date that starts a date or a date-and-time text:
// YYYY-MM-DD or YYYY/MM/DD, or two fields of one or two digits and a
// four-digit year joined by '/' or '.' (the same both times). Nothing for
// a text that does not start so.
std::optional<DateFields> DateFieldsAt(std::string_view text);

// Whether the day is one of the Gregorian calendar.
bool IsCalendarDay(int year, int month, int day);

// A date of the fields above read in the order given, a real day of the
// Gregorian calendar; its midnight.
std::optional<TimeStamp> ParseDate(std::string_view text, DateOrder order = DateOrder::kUndecided);

// A date as above, a blank (or a T) and a clock time, and after it, if
// given, a Z or an offset from UTC (+hh:mm, +hhmm or +hh, or the same with
// '-'). An offset is taken off, so that the moment is in UTC and a change
// of the offset within an export (daylight saving) makes no jump.
std::optional<TimeStamp> ParseDateAndTime(std::string_view text,
                                          DateOrder order = DateOrder::kUndecided);

// A starting time given by the user: a clock time, or a date and time. Its
// text is kept to read its date in the order of the export's dates.
struct StartTime {
  TimeStamp stamp;
  bool dated = false;
  std::string text;
};
std::optional<StartTime> ParseStartTime(std::string_view text,
                                        DateOrder order = DateOrder::kUndecided);

}  // namespace quenzo::import
