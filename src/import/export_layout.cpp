/*
 * Works out from a single row which fields hold the time and the level, reads rows by such a
 * layout, and puts into words why a row fails. A guess is accepted only after ReadRow has read the
 * same row with it, so guessing and reading agree on what a reading is. ReadRow tests the time
 * before the level, and both HasTime and the wording of the problems rest on that order. The texts
 * in a RowReading are views into the row's fields, so the line behind them must outlive it.
 */
#include "import/export_layout.h"

#include <algorithm>

#include "import/delimited_fields.h"

namespace quenzo::import {
namespace {

// The form of the time that starts at `column`, and the column of its clock
// time when a date is followed by one.
std::optional<ExportLayout> TimeAt(const std::vector<std::string_view>& fields, int column,
                                   const DelimitedFormat& format) {
  // The column is not checked here; callers pass one that lies within the row.
  const std::string_view field = fields[static_cast<std::size_t>(column)];
  ExportLayout layout{.time_column = column};
  if (ParseDateAndTime(field, layout.date_order)) {
    layout.time_form = TimeForm::kDateTime;
  } else if (ParseClockTime(field)) {
    layout.time_form = TimeForm::kClock;
  } else if (ParseDate(field, layout.date_order) && column + 1 < static_cast<int>(fields.size()) &&
             ParseClockTime(fields[static_cast<std::size_t>(column) + 1])) {
    layout.time_form = TimeForm::kDateAndClock;
    layout.clock_column = column + 1;
  } else if (ParseExportNumber(field, format.decimal_mark)) {
    // Tried last, as the weakest sign of a time. A date with no clock time in the next field ends
    // up at this test too.
    layout.time_form = TimeForm::kNumber;
  } else {
    return std::nullopt;
  }
  return layout;
}

// The clock column is -1 unless the time takes two fields, so the larger one is the last: 2 and -1
// give 2, 2 and 3 give 3.
int LastTimeColumn(const ExportLayout& layout) {
  return std::max(layout.time_column, layout.clock_column);
}

std::string Quoted(std::string_view field) {
  std::string quoted(1, '"');
  quoted += ShownFieldText(field);
  quoted += '"';
  return quoted;
}

// Columns count from 0 in the code and from 1 in messages: 2 is shown as "column 3".
std::string Column(int column) { return "column " + std::to_string(column + 1); }

std::string_view FormName(TimeForm form) {
  switch (form) {
    case TimeForm::kNumber:
      return "a number";
    case TimeForm::kClock:
      return "a clock time hh:mm:ss";
    case TimeForm::kDateTime:
      return "a date and time";
    // Names the clock time alone, because a bad date in the two-field form is a problem of its
    // own, kBadDate.
    case TimeForm::kDateAndClock:
      return "a clock time hh:mm:ss";
  }
  return {};
}

}  // namespace

std::optional<ExportLayout> GuessLayout(const std::vector<std::string_view>& fields,
                                        const DelimitedFormat& format,
                                        std::optional<int> time_column,
                                        std::optional<int> level_column) {
  const int count = static_cast<int>(fields.size());
  std::optional<ExportLayout> layout;
  if (time_column) {
    // A given column past the row's end leaves the layout empty, and the row is then no reading.
    if (*time_column < count) layout = TimeAt(fields, *time_column, format);
  } else {
    std::optional<ExportLayout> first_number;
    for (int column = 0; column < count && !layout; ++column) {
      // Without a level column given, the comparison with the empty optional is false and no
      // column is passed over.
      if (column == level_column) continue;
      std::optional<ExportLayout> candidate = TimeAt(fields, column, format);
      if (!candidate) continue;
      // A clock time or date ends the search, while a number is only kept in reserve, as it may be
      // a row count. In 17;12:30:05;3.2 the 17 is held back, column 1 becomes the time and column
      // 2 the level.
      if (candidate->time_form != TimeForm::kNumber) {
        layout = candidate;
      } else if (!first_number) {
        first_number = candidate;
      }
    }
    if (!layout) layout = first_number;
  }
  if (!layout) return std::nullopt;
  if (level_column) {
    layout->level_column = *level_column;
  } else {
    // The struct's default is column 1, so -1 has to mark that no number has been found yet.
    layout->level_column = -1;
    for (int column = LastTimeColumn(*layout) + 1; column < count; ++column) {
      if (ParseExportNumber(fields[static_cast<std::size_t>(column)], format.decimal_mark)) {
        layout->level_column = column;
        break;
      }
    }
  }
  // A given level column may stand left of the time but not on it, nor on its clock column: with
  // the date in 0 and the clock time in 1, level 1 is refused.
  if (layout->level_column < 0 || layout->level_column >= count ||
      (layout->level_column >= layout->time_column &&
       layout->level_column <= LastTimeColumn(*layout))) {
    return std::nullopt;
  }
  RowReading reading;
  // A level column given by the caller has not been looked at as a number until here.
  if (ReadRow(fields, *layout, format, reading) != RowProblem::kNone) return std::nullopt;
  return layout;
}

// Stops at the first problem, so `reading` may be only partly filled unless the result is kNone.
// For kNumber the stamp is left as it was, and a reading used again for several rows keeps the
// older one.
RowProblem ReadRow(const std::vector<std::string_view>& fields, const ExportLayout& layout,
                   const DelimitedFormat& format, RowReading& reading) {
  const int count = static_cast<int>(fields.size());
  if (LastTimeColumn(layout) >= count) return RowProblem::kTooFewColumns;
  reading.time_field = fields[static_cast<std::size_t>(layout.time_column)];
  if (reading.time_field.empty()) {
    // An empty date field counts as a bad date, since kNoTime is worded with the clock column in
    // this form.
    return layout.time_form == TimeForm::kDateAndClock ? RowProblem::kBadDate : RowProblem::kNoTime;
  }
  switch (layout.time_form) {
    case TimeForm::kNumber:
      if (!ParseExportNumber(reading.time_field, format.decimal_mark)) return RowProblem::kBadTime;
      break;
    case TimeForm::kClock:
    case TimeForm::kDateTime: {
      const std::optional<TimeStamp> stamp =
          layout.time_form == TimeForm::kClock
              ? ParseClockTime(reading.time_field)
              : ParseDateAndTime(reading.time_field, layout.date_order);
      if (!stamp) return RowProblem::kBadTime;
      reading.stamp = *stamp;
      break;
    }
    case TimeForm::kDateAndClock: {
      const std::optional<TimeStamp> day = ParseDate(reading.time_field, layout.date_order);
      if (!day) return RowProblem::kBadDate;
      const std::string_view clock_field = fields[static_cast<std::size_t>(layout.clock_column)];
      if (clock_field.empty()) return RowProblem::kNoTime;
      const std::optional<TimeStamp> clock = ParseClockTime(clock_field);
      if (!clock) return RowProblem::kBadTime;
      // The two counts of seconds add up to the moment; the fraction comes from the clock time
      // alone.
      reading.stamp = {day->seconds + clock->seconds, clock->fraction};
      break;
    }
  }
  // Tested only after the time has been read, so that a row cut off before its level still counts
  // as one with a time.
  if (layout.level_column >= count) return RowProblem::kNoLevelColumn;
  reading.level_field = fields[static_cast<std::size_t>(layout.level_column)];
  if (reading.level_field.empty()) return RowProblem::kNoLevel;
  if (!ParseExportNumber(reading.level_field, format.decimal_mark)) return RowProblem::kBadLevel;
  return RowProblem::kNone;
}

// Lists kNone and each problem ReadRow can return once the time is read; a new level problem has
// to be added here as well.
bool HasTime(RowProblem problem) {
  return problem == RowProblem::kNone || problem == RowProblem::kNoLevelColumn ||
         problem == RowProblem::kNoLevel || problem == RowProblem::kBadLevel;
}

std::string DescribeNoReading(const std::vector<std::string_view>& fields,
                              const DelimitedFormat& format, std::optional<int> time_column,
                              std::optional<int> level_column) {
  // The row itself reads, so what kept a table from starting here must lie in the rows below it.
  if (GuessLayout(fields, format, time_column, level_column)) {
    return "it reads as a reading, but the rows after it do not read in its columns";
  }
  const int count = static_cast<int>(fields.size());
  std::optional<ExportLayout> time;
  if (time_column) {
    if (*time_column < count) time = TimeAt(fields, *time_column, format);
    if (!time) return Column(*time_column) + " holds no number, clock time or date";
  } else {
    for (int column = 0; column < count && !time; ++column) {
      if (column != level_column) time = TimeAt(fields, column, format);
    }
    if (!time) return "no field holds a number, a clock time or a date";
  }
  if (level_column) {
    RowReading reading;
    time->level_column = *level_column;
    return DescribeRowProblem(ReadRow(fields, *time, format, reading), fields, *time);
  }
  return "no number follows the time in " + Column(LastTimeColumn(*time));
}

// Expects the problem ReadRow gave for these same fields and this layout: the fields are fetched
// without a range check, and the kinds of problem that quote one arise only after ReadRow has
// found its column in the row.
std::string DescribeRowProblem(RowProblem problem, const std::vector<std::string_view>& fields,
                               const ExportLayout& layout) {
  const auto field = [&](int column) { return fields[static_cast<std::size_t>(column)]; };
  // In the two-field form a time problem is about the clock field, while the date has its own case
  // below.
  const int time_column =
      layout.time_form == TimeForm::kDateAndClock ? layout.clock_column : layout.time_column;
  switch (problem) {
    case RowProblem::kNone:
      return {};
    case RowProblem::kTooFewColumns:
    case RowProblem::kNoLevelColumn:
      return std::to_string(fields.size()) + (fields.size() == 1 ? " column" : " columns") +
             ", too few for a time and a level";
    case RowProblem::kNoTime:
      return "no time in " + Column(time_column);
    case RowProblem::kBadTime:
      return "the time " + Quoted(field(time_column)) + " in " + Column(time_column) + " is not " +
             std::string(FormName(layout.time_form));
    case RowProblem::kBadDate:
      return "the date " + Quoted(field(layout.time_column)) + " in " + Column(layout.time_column) +
             " is not a date";
    case RowProblem::kNoLevel:
      return "no level in " + Column(layout.level_column);
    case RowProblem::kBadLevel:
      return "the level " + Quoted(field(layout.level_column)) + " in " +
             Column(layout.level_column) + " is not a number";
  }
  return {};
}

}  // namespace quenzo::import
