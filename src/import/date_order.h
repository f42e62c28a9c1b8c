#pragma once

#include <optional>
#include <string_view>

#include "import/export_time.h"

namespace quenzo::import {

inline constexpr std::string_view kDateOrderUnknown =
    "The export's dates could be read day first or month first; give --date-order DMY, MDY or "
    "YMD.";

// DMY, MDY or YMD, in any case, as the user names an order; kUndecided for
// any other text.
DateOrder ParseDateOrderOption(std::string_view text);

// What the dates of one export, taken together, prove of the order of
// their day and month: a first field above 12 proves day first, a second
// above 12 month first.
class DateOrderEvidence {
 public:
  // A date as written; one that is no date in either order proves nothing.
  void Add(const DateFields& date);

  // The order to read every date of the export in: the one given; else
  // the one proved; else, when the dates are all one day that reads the
  // same in both orders for the elapsed times (no dated start that the
  // order could move), kUndecided. Nothing when the order is not proved and
  // matters, or both orders seem proved.
  std::optional<DateOrder> Decide(DateOrder given, const std::optional<DateFields>& start) const;

 private:
  bool day_first_ = false;
  bool month_first_ = false;
  bool dates_differ_ = false;
  std::optional<DateFields> first_;  // the first that is not year first
};

}  // namespace quenzo::import
