#include "import/export_time.h"

#include <utility>

#include "model/plain_text.h"

namespace quenzo::import {
namespace {

constexpr std::size_t kFractionDigits = 15;

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Reads between `least` and `most` digits at `at`; nothing when there are
// not so many.
std::optional<int> Digits(std::string_view text, std::size_t& at, std::size_t least,
                          std::size_t most) {
  std::size_t end = at;
  int value = 0;
  for (; end < text.size() && end - at < most && IsDigit(text[end]); ++end) {
    value = value * 10 + (text[end] - '0');
  }
  if (end - at < least) return std::nullopt;
  at = end;
  return value;
}

bool Skip(std::string_view text, std::size_t& at, char c) {
  if (at >= text.size() || text[at] != c) return false;
  ++at;
  return true;
}

bool IsLeapYear(int year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

int DaysInMonth(int year, int month) {
  static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  return month == 2 && IsLeapYear(year) ? 29 : kDays[month - 1];
}

// Days from 1970-01-01 to the date, in the proleptic Gregorian calendar.
long long DaysFromEpoch(int year, int month, int day) {
  year -= month <= 2 ? 1 : 0;
  const long long era = (year >= 0 ? year : year - 399) / 400;
  const long long year_of_era = year - era * 400;
  const long long day_of_year = (153 * (month + (month > 2 ? -3 : 9)) + 2) / 5 + day - 1;
  const long long day_of_era =
      year_of_era * 365 + year_of_era / 4 - year_of_era / 100 + day_of_year;
  return era * 146097 + day_of_era - 719468;
}

// The fraction of a second, if a point or comma at `at` begins one; false
// when no digit follows the point.
bool FractionAt(std::string_view text, std::size_t& at, double& fraction) {
  if (at >= text.size() || (text[at] != '.' && text[at] != ',')) return true;
  // Digits over a division by a power of ten, both exact up to 15 digits,
  // give the nearest double; digits beyond those change nothing.
  const std::size_t first = ++at;
  long long digits = 0;
  double power = 1;
  for (; at < text.size() && IsDigit(text[at]); ++at) {
    if (at - first >= kFractionDigits) continue;
    digits = digits * 10 + (text[at] - '0');
    power *= 10;
  }
  if (at == first) return false;
  fraction = static_cast<double>(digits) / power;
  return true;
}

char Upper(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

enum class Meridiem { kNone, kAm, kPm, kNeither };

// What follows a clock time at `at`: nothing, or after any blanks "AM" or
// "PM", in either case, to the end of the text.
Meridiem MeridiemAt(std::string_view text, std::size_t at) {
  if (at == text.size()) return Meridiem::kNone;
  while (at < text.size() && text[at] == ' ') ++at;
  const std::string_view rest = text.substr(at);
  if (rest.size() != 2 || Upper(rest[1]) != 'M') return Meridiem::kNeither;
  switch (Upper(rest[0])) {
    case 'A':
      return Meridiem::kAm;
    case 'P':
      return Meridiem::kPm;
    default:
      return Meridiem::kNeither;
  }
}

// The clock time that starts at `at` and runs to the end of the text: hours,
// minutes and, if given, seconds with their fraction; then, on a 12-hour
// clock, AM or PM.
std::optional<TimeStamp> ClockTimeAt(std::string_view text, std::size_t at) {
  const auto hours = Digits(text, at, 1, 2);
  if (!hours || !Skip(text, at, ':')) return std::nullopt;
  const auto minutes = Digits(text, at, 2, 2);
  if (!minutes || *minutes > 59) return std::nullopt;
  std::optional<int> seconds = 0;
  double fraction = 0;
  if (Skip(text, at, ':')) {
    seconds = Digits(text, at, 2, 2);
    if (!seconds || *seconds > 59 || !FractionAt(text, at, fraction)) return std::nullopt;
  }
  int hour = *hours;
  const Meridiem meridiem = MeridiemAt(text, at);
  switch (meridiem) {
    case Meridiem::kNeither:
      return std::nullopt;
    case Meridiem::kNone:
      if (hour > 23) return std::nullopt;
      break;
    case Meridiem::kAm:
    case Meridiem::kPm:
      // 12 AM is midnight and 12 PM noon.
      if (hour < 1 || hour > 12) return std::nullopt;
      hour = hour % 12 + (meridiem == Meridiem::kPm ? 12 : 0);
      break;
  }
  return TimeStamp{.seconds = hour * 3600LL + *minutes * 60LL + *seconds, .fraction = fraction};
}

// The fields of the date that starts the text; `at` is left after it.
std::optional<DateFields> DateFieldsFrom(std::string_view text, std::size_t& at) {
  const std::size_t start = at;
  const auto first = Digits(text, at, 1, 4);
  if (!first || at >= text.size()) return std::nullopt;
  const char separator = text[at];
  if (at - start == 4) {
    // Year first: the separator is '-' or '/', the same both times.
    if (separator != '-' && separator != '/') return std::nullopt;
    ++at;
    const auto m = Digits(text, at, 1, 2);
    if (!m || !Skip(text, at, separator)) return std::nullopt;
    const auto d = Digits(text, at, 1, 2);
    if (!d) return std::nullopt;
    return DateFields{.year_first = true, .first = *m, .second = *d, .year = *first};
  }
  if (at - start > 2 || (separator != '/' && separator != '.')) return std::nullopt;
  ++at;
  const auto second = Digits(text, at, 1, 2);
  if (!second || !Skip(text, at, separator)) return std::nullopt;
  const auto year = Digits(text, at, 4, 4);
  if (!year) return std::nullopt;
  return DateFields{.first = *first, .second = *second, .year = *year};
}

// The date that starts the text, read in the order given; `at` is left
// after it.
std::optional<long long> DayAt(std::string_view text, std::size_t& at, DateOrder order) {
  const std::optional<DateFields> fields = DateFieldsFrom(text, at);
  if (!fields) return std::nullopt;
  int month = fields->first;
  int day = fields->second;
  if (!fields->year_first) {
    const bool day_first =
        order == DateOrder::kDayFirst ||
        (order == DateOrder::kUndecided && !IsCalendarDay(fields->year, month, day));
    if (order == DateOrder::kYearFirst) return std::nullopt;
    if (day_first) std::swap(month, day);
  }
  if (!IsCalendarDay(fields->year, month, day)) return std::nullopt;
  return DaysFromEpoch(fields->year, month, day);
}

// The offset from UTC in seconds that ends the text after `at`: Z, or a
// sign and hours with or without minutes; the text is cut before it.
// Nothing when the end is neither.
std::optional<long long> ZoneOffset(std::string_view& text, std::size_t at) {
  if (text.size() > at && text.back() == 'Z') {
    text.remove_suffix(1);
    return 0;
  }
  const std::size_t sign = text.find_first_of("+-", at);
  if (sign == std::string_view::npos) return 0;
  std::size_t end = sign + 1;
  const auto hours = Digits(text, end, 2, 2);
  std::optional<int> minutes = 0;
  if (hours && end < text.size()) {
    Skip(text, end, ':');
    minutes = Digits(text, end, 2, 2);
  }
  if (!hours || !minutes || end != text.size() || *hours > 23 || *minutes > 59) {
    return std::nullopt;
  }
  const long long offset = (*hours * 3600LL + *minutes * 60LL) * (text[sign] == '-' ? -1 : 1);
  text = text.substr(0, sign);
  return offset;
}

}  // namespace

bool Earlier(const TimeStamp& a, const TimeStamp& b) {
  return a.seconds != b.seconds ? a.seconds < b.seconds : a.fraction < b.fraction;
}

double SecondsBetween(const TimeStamp& from, const TimeStamp& to) {
  return static_cast<double>(to.seconds - from.seconds) + (to.fraction - from.fraction);
}

std::optional<TimeStamp> ParseClockTime(std::string_view text) {
  return ClockTimeAt(model::TrimBlanks(text), 0);
}

bool IsCalendarDay(int year, int month, int day) {
  return month >= 1 && month <= 12 && day >= 1 && day <= DaysInMonth(year, month);
}

std::optional<DateFields> DateFieldsAt(std::string_view text) {
  std::size_t at = 0;
  return DateFieldsFrom(model::TrimBlanks(text), at);
}

std::optional<TimeStamp> ParseDate(std::string_view text, DateOrder order) {
  text = model::TrimBlanks(text);
  std::size_t at = 0;
  const std::optional<long long> day = DayAt(text, at, order);
  if (!day || at != text.size()) return std::nullopt;
  return TimeStamp{.seconds = *day * kSecondsPerDay};
}

std::optional<TimeStamp> ParseDateAndTime(std::string_view text, DateOrder order) {
  text = model::TrimBlanks(text);
  std::size_t at = 0;
  const std::optional<long long> day = DayAt(text, at, order);
  if (!day || at >= text.size()) return std::nullopt;
  if (text[at] == 'T') {
    ++at;
  } else {
    const std::size_t blanks = at;
    while (at < text.size() && text[at] == ' ') ++at;
    if (at == blanks) return std::nullopt;
  }
  // The clock's hours come first, so the zone's sign is found after them.
  const std::optional<long long> offset = ZoneOffset(text, at + 1);
  if (!offset) return std::nullopt;
  std::optional<TimeStamp> stamp = ClockTimeAt(text, at);
  if (stamp) stamp->seconds += *day * kSecondsPerDay - *offset;
  return stamp;
}

std::optional<StartTime> ParseStartTime(std::string_view text, DateOrder order) {
  if (const auto clock = ParseClockTime(text)) return StartTime{*clock, false, std::string(text)};
  if (const auto dated = ParseDateAndTime(text, order)) {
    return StartTime{*dated, true, std::string(text)};
  }
  return std::nullopt;
}

}  // namespace quenzo::import
