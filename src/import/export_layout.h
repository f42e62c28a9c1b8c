#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "import/delimited_format.h"
#include "import/export_time.h"

namespace quenzo::import {

// How an export writes the time of a reading.
enum class TimeForm {
  kNumber,        // a number in the project's time unit
  kClock,         // hh:mm:ss[.fff]
  kDateTime,      // a date and a clock time in one field
  kDateAndClock,  // a date in one field and the clock time in the next
};

// Where the readings lie in the rows of an export; columns from 0.
struct ExportLayout {
  TimeForm time_form = TimeForm::kNumber;
  int time_column = 0;
  int clock_column = -1;  // kDateAndClock only
  int level_column = 1;
  DateOrder date_order = DateOrder::kUndecided;
  friend bool operator==(const ExportLayout&, const ExportLayout&) = default;
};

// The layout one row suggests. A time column not given is the first one
// that holds a clock time or a date, or else the first that holds a number;
// a level column not given is the first number after the time. A date
// followed by a clock time makes the time of the two. Nothing when the row
// has no time or no level there.
std::optional<ExportLayout> GuessLayout(const std::vector<std::string_view>& fields,
                                        const DelimitedFormat& format,
                                        std::optional<int> time_column,
                                        std::optional<int> level_column);

// Why a row is not a reading.
enum class RowProblem {
  kNone,
  kTooFewColumns,  // for the time
  kNoTime,
  kBadTime,
  kBadDate,
  kNoLevelColumn,
  kNoLevel,
  kBadLevel,
};

// The row has a time, whatever its level: a reading, or a refused row
// among the readings rather than a header.
bool HasTime(RowProblem problem);

// One row read by a layout: the time field (the date's for kDateAndClock),
// its moment for the clock and date forms, and the level field.
struct RowReading {
  std::string_view time_field;
  std::string_view level_field;
  TimeStamp stamp;
};

RowProblem ReadRow(const std::vector<std::string_view>& fields, const ExportLayout& layout,
                   const DelimitedFormat& format, RowReading& reading);

// Why no table starts at the row, the first tried: no field that is a time
// (or none in the time column given), no number after it (or none in the
// level column given), or rows after it that do not read as it does.
std::string DescribeNoReading(const std::vector<std::string_view>& fields,
                              const DelimitedFormat& format, std::optional<int> time_column,
                              std::optional<int> level_column);

// The problem in words, naming the column and the text at fault:
// the level "--" in column 3 is not a number.
std::string DescribeRowProblem(RowProblem problem, const std::vector<std::string_view>& fields,
                               const ExportLayout& layout);

}  // namespace quenzo::import
