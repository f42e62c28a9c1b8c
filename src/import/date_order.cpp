/*
 * Works out from the dates of an export whether the day or the month is written first. Dates are
 * all added before the order is decided; their sequence does not matter, and adding one again
 * changes nothing.
 */
#include "import/date_order.h"

#include "model/plain_text.h"

namespace quenzo::import {

DateOrder ParseDateOrderOption(std::string_view text) {
  if (model::EqualsIgnoringCase(text, "DMY")) return DateOrder::kDayFirst;
  if (model::EqualsIgnoringCase(text, "MDY")) return DateOrder::kMonthFirst;
  if (model::EqualsIgnoringCase(text, "YMD")) return DateOrder::kYearFirst;
  return DateOrder::kUndecided;
}

void DateOrderEvidence::Add(const DateFields& date) {
  if (date.year_first) return;
  if (!IsCalendarDay(date.year, date.first, date.second) &&
      !IsCalendarDay(date.year, date.second, date.first)) {
    return;
  }
  // No month is above 12: 25/03 proves day first, 03/25 proves month first, and 03/04 proves
  // neither.
  day_first_ = day_first_ || date.first > 12;
  month_first_ = month_first_ || date.second > 12;
  if (!first_) {
    first_ = date;
  } else if (!(*first_ == date)) {
    dates_differ_ = true;
  }
}

std::optional<DateOrder> DateOrderEvidence::Decide(DateOrder given,
                                                   const std::optional<DateFields>& start) const {
  // A stated order wins even over dates that prove the other one.
  if (given != DateOrder::kUndecided) return given;
  if (day_first_ && month_first_) return std::nullopt;
  if (day_first_) return DateOrder::kDayFirst;
  if (month_first_) return DateOrder::kMonthFirst;
  // Nothing was in doubt: no date was added, or those added were year first or no dates at all.
  if (!first_) return DateOrder::kUndecided;
  // One day, written the same both ways round, or one whose reading moves
  // every reading alike; a dated start would not move with them.
  const auto reads_both_ways = [](const DateFields& date) {
    return date.year_first || date.first == date.second;
  };
  if (dates_differ_ || (start && !(reads_both_ways(*first_) && reads_both_ways(*start)))) {
    return std::nullopt;
  }
  return DateOrder::kUndecided;
}

}  // namespace quenzo::import
