#include "import/delimited_export_reader.h"

#include "model/number_text.h"
#include "model/units.h"

namespace quenzo::import {
namespace {

// A row taken as a reading, its texts still those of the export.
struct Accepted {
  std::string_view time_field;
  std::string_view level_field;
  TimeStamp stamp;
};

void Refuse(ImportReport& report, int line, const auto& reason) {
  ++report.refused;
  if (report.first_refusals.size() < kRefusalsNamed)
    report.first_refusals.push_back({line, reason()});
}

std::string HeaderName(const std::vector<std::string_view>& header, int column) {
  if (column < 0 || column >= static_cast<int>(header.size())) return {};
  return FieldText(header[static_cast<std::size_t>(column)]);
}

// A start without a date lies on the day of the first reading, or on the
// day before when it is later in the day than that reading.
TimeStamp StartOf(const StartTime& start, const TimeStamp& first_reading) {
  if (start.dated) return start.stamp;
  long long day = first_reading.seconds / kSecondsPerDay;
  if (first_reading.seconds % kSecondsPerDay < 0) --day;
  TimeStamp stamp = start.stamp;
  stamp.seconds += day * kSecondsPerDay;
  if (Earlier(first_reading, stamp)) stamp.seconds -= kSecondsPerDay;
  return stamp;
}

std::string TimeProblem(const ImportChoices& choices, TimeForm form) {
  if (form != TimeForm::kNumber && model::SecondsPerUnit(choices.time_unit) == 0) {
    return "The project has no time unit for the elapsed times.";
  }
  if (!choices.start) return {};
  if (form == TimeForm::kNumber) {
    return "The times of the export are numbers: a start time applies to clock times and dates "
           "only.";
  }
  if (choices.start->dated && form == TimeForm::kClock) {
    return "The start time has a date, and the times of the export have none.";
  }
  return {};
}

}  // namespace

ImportedReadings ReadDelimitedExport(std::string_view text, const ImportChoices& choices) {
  ImportedReadings imported;
  ImportReport& report = imported.report;
  report.format = DetectDelimitedFormat(text);
  const DelimitedFormat& format = report.format;

  std::vector<TextLine> lines;
  lines.reserve(text.size() / 16 + 16);
  TextLines cursor(text);
  for (TextLine line; cursor.Next(line);) {
    if (!IsBlankLine(line.text)) lines.push_back(line);
  }
  const ExportTable table =
      FindExportTable(lines, format, choices.time_column, choices.level_column);
  if (!table.problem.empty()) {
    imported.problem = table.problem;
    return imported;
  }
  const ExportLayout& layout = table.layout;
  report.layout = layout;
  imported.problem = TimeProblem(choices, layout.time_form);
  if (!imported.problem.empty()) return imported;

  std::vector<std::string_view> fields;
  if (table.header) {
    const TextLine& header = lines[*table.header];
    report.header_line = header.number;
    SplitFields(header.text, format.delimiter, fields);
    report.time_name = HeaderName(fields, layout.time_column);
    report.clock_name = HeaderName(fields, layout.clock_column);
    report.level_name = HeaderName(fields, layout.level_column);
  }
  report.first_line = lines[table.first_row].number;

  const bool timed = layout.time_form != TimeForm::kNumber;
  std::vector<Accepted> accepted;
  accepted.reserve(lines.size() - table.first_row);
  std::optional<TimeStamp> start;
  std::optional<TimeStamp> previous_clock;
  long long days_passed = 0;
  RowReading reading;
  for (std::size_t i = table.first_row; i < lines.size(); ++i) {
    const TextLine& line = lines[i];
    SplitFields(line.text, format.delimiter, fields);
    const RowProblem problem = ReadRow(fields, layout, format, reading);
    if (problem != RowProblem::kNone) {
      Refuse(report, line.number, [&] { return DescribeRowProblem(problem, fields, layout); });
      continue;
    }
    TimeStamp& stamp = reading.stamp;
    if (layout.time_form == TimeForm::kClock) {
      stamp.seconds += days_passed * kSecondsPerDay;
      if (previous_clock && Earlier(stamp, *previous_clock)) {
        ++days_passed;
        stamp.seconds += kSecondsPerDay;
      }
      previous_clock = stamp;
    }
    if (timed && choices.start) {
      if (!start) start = StartOf(*choices.start, stamp);
      if (Earlier(stamp, *start)) {
        Refuse(report, line.number, [] { return std::string("the time is before the start"); });
        continue;
      }
    }
    accepted.push_back({reading.time_field, reading.level_field, stamp});
  }
  if (accepted.empty()) {
    imported.problem = "No reading of the export is at or after the start time.";
    return imported;
  }
  if (timed && !start) {
    start = accepted.front().stamp;
    for (const Accepted& row : accepted) {
      if (Earlier(row.stamp, *start)) start = row.stamp;
    }
  }

  const double seconds_per_unit = model::SecondsPerUnit(choices.time_unit);
  files::LoadedDataPoints& readings = imported.readings;
  std::size_t characters = 0;
  for (const Accepted& row : accepted) {
    // An elapsed time takes at most 21 characters: -1.23456789012345E-10.
    characters += row.level_field.size() + (timed ? 21 : row.time_field.size());
  }
  readings.Reserve(accepted.size(), characters);
  for (const Accepted& row : accepted) {
    const int grid_row = readings.AddRow();
    if (timed) {
      readings.SetTimeText(
          grid_row, model::DoubleGeneralText(SecondsBetween(*start, row.stamp) / seconds_per_unit));
    } else {
      readings.SetTimeText(grid_row, GridNumberText(row.time_field, format.decimal_mark));
    }
    readings.SetLevelText(grid_row, GridNumberText(row.level_field, format.decimal_mark));
  }
  report.readings = static_cast<int>(accepted.size());
  return imported;
}

}  // namespace quenzo::import
