/*
 * Turns the text of a logger's export into time and level texts in the project's units. The work
 * runs in stages: decode, find the table, check the user's choices against it, work out the unit
 * factors, read the rows, settle the order of the dates, and only then fill the data points, so a
 * problem found on the way leaves no readings behind. The rows may be read twice, because their
 * dates prove an order only once all have been seen. Accepted rows are views into the text, which
 * must outlive them.
 */
#include "import/delimited_export_reader.h"

#include <cmath>

#include "import/date_order.h"
#include "import/export_encoding.h"
#include "import/level_column.h"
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

// Parts the afternoon from the morning when a clock time runs backwards: that is how a passed
// midnight is told from a row out of order.
constexpr long long kNoon = kSecondsPerDay / 2;

// The reason comes as a callable and is run only while there is room in the list, so an export
// with thousands of bad rows does not build a text for each. The count still takes in every
// refusal.
void Refuse(ImportReport& report, int line, const auto& reason) {
  ++report.refused;
  if (report.first_refusals.size() < kRefusalsNamed)
    report.first_refusals.push_back({line, reason()});
}

// A negative column, a row cut short and a missing header all give an empty field, so callers need
// no checks of their own.
std::string_view FieldAt(const std::vector<std::string_view>& fields, int column) {
  if (column < 0 || column >= static_cast<int>(fields.size())) return {};
  return fields[static_cast<std::size_t>(column)];
}

std::string HeaderName(const std::vector<std::string_view>& header, int column) {
  const std::string_view field = FieldAt(header, column);
  return field.empty() ? std::string() : ShownFieldText(field);
}

// The remainder of a negative number is negative in C++, so a day is added back: -3600 becomes
// 82800, which is 23:00.
long long ClockOfDay(const TimeStamp& stamp) {
  const long long clock = stamp.seconds % kSecondsPerDay;
  return clock < 0 ? clock + kSecondsPerDay : clock;
}

// A start without a date lies on the day of the first reading, or on the
// day before when it is later in the day than that reading.
TimeStamp StartOf(const StartTime& start, const TimeStamp& first_reading) {
  if (start.dated) return start.stamp;
  long long day = first_reading.seconds / kSecondsPerDay;
  // Division rounds towards zero, which would put a moment before day 0 on day 0: -3600 has to
  // give day -1.
  if (first_reading.seconds % kSecondsPerDay < 0) --day;
  TimeStamp stamp = start.stamp;
  stamp.seconds += day * kSecondsPerDay;
  // With a start of 23:50 and a first reading at 00:10, the start first lands 23 hours 40 minutes
  // after the reading; one day less puts it 20 minutes before.
  if (Earlier(first_reading, stamp)) stamp.seconds -= kSecondsPerDay;
  return stamp;
}

// Checks that the choices fit the form of the times, before any row is read; an empty text means
// they do.
std::string TimeProblem(const ImportChoices& choices, TimeForm form) {
  // Clock and date times are later divided by the seconds of this unit, so zero has to stop the
  // import here. Numbers can do without a unit, and TimeConversion deals with them.
  if (form != TimeForm::kNumber && model::SecondsPerUnit(choices.time_unit) == 0) {
    return "The project has no time unit for the elapsed times.";
  }
  if (form != TimeForm::kNumber && choices.export_time_unit) {
    return "The times of the export are clock times or dates: a time unit applies to numbers "
           "only.";
  }
  if (!choices.start) return {};
  if (form == TimeForm::kNumber) {
    return "The times of the export are numbers: a start time applies to clock times and dates "
           "only.";
  }
  // Readings without a date cannot be placed before or after a dated start.
  if (choices.start->dated && form == TimeForm::kClock) {
    return "The start time has a date, and the times of the export have none.";
  }
  return {};
}

// The unit a column's header or its field in the units row names.
template <typename Unit, typename Find>
std::optional<Unit> NamedUnit(const std::vector<std::string_view>& header,
                              const std::vector<std::string_view>& units, int column,
                              const Find& find) {
  // The units row is asked first and the header only when it names nothing. Without either row the
  // vectors are empty, and find is given an empty text.
  if (auto unit = find(ShownFieldText(FieldAt(units, column)))) return unit;
  return find(ShownFieldText(FieldAt(header, column)));
}

// What the numbers of a column are multiplied by to be in the project's
// unit; nothing when they are in it already, and so are taken as written.
struct Conversion {
  // Left empty rather than set to 1, so that the digits of the export are kept and do not pass
  // through a double.
  std::optional<double> factor;
  std::string problem;
};

// Takes the user's unit, else the one the export names. If neither exists the numbers are taken to
// be in the project's unit, and a warning says so.
Conversion TimeConversion(const ImportChoices& choices, const std::vector<std::string_view>& header,
                          const std::vector<std::string_view>& units, int column,
                          std::vector<std::string>& warnings) {
  std::optional<model::TimeUnit> unit = choices.export_time_unit;
  if (!unit) {
    unit = NamedUnit<model::TimeUnit>(header, units, column,
                                      [](std::string_view text) { return TimeUnitOf(text); });
  }
  if (!choices.time_unit) {
    // Without a project unit there is nothing to convert into: a known unit stops the import,
    // while numbers without one pass as written.
    if (unit) return {std::nullopt, "The project has no time unit for the export's times."};
    return {};
  }
  if (!unit) {
    warnings.push_back("The export's times name no unit; they were read as " +
                       std::string(model::TimeUnitName(choices.time_unit)) +
                       ", the template's time unit. Give --time-unit to say otherwise.");
    return {};
  }
  if (*unit == *choices.time_unit) return {};
  // Both units are measured in seconds: minutes into seconds gives 60 / 1 = 60.
  return {model::SecondsPerUnit(unit) / model::SecondsPerUnit(choices.time_unit), {}};
}

// Finds the level factor as TimeConversion does for times, but a pressure has to be asked for: the
// user must give both its unit and its column.
Conversion LevelConversion(const ImportChoices& choices,
                           const std::vector<std::string_view>& header,
                           const std::vector<std::string_view>& units, int column,
                           bool column_given, std::vector<std::string>& warnings) {
  // Kept apart from the unit used below, because whether the column holds a pressure is judged by
  // what the export itself says, not by the user's choice.
  const std::optional<LevelUnit> named = NamedUnit<LevelUnit>(
      header, units, column, [](std::string_view text) { return LevelUnitOf(text); });
  const std::optional<LevelUnit> unit =
      choices.export_level_unit ? choices.export_level_unit : named;
  const std::string column_name = "column " + std::to_string(column + 1);
  // A named unit settles the matter; the wording of the header counts only when no unit is named.
  const bool pressure_column =
      named ? IsPressure(*named) : NamesAPressure(ShownFieldText(FieldAt(header, column)));
  if (pressure_column && !choices.export_level_unit) {
    return {std::nullopt, "The level column, " + column_name +
                              ", holds a pressure; give --level-unit psi, kPa or mbar to read "
                              "it as the head of water above the sensor."};
  }
  // A pressure unit that gets this far is the user's own, since one named only by the export has
  // already returned above. It must not be applied to a column the user did not pick.
  if (unit && IsPressure(*unit) && !column_given) {
    return {std::nullopt,
            "A pressure is read as a level only from a column named with "
            "--level-col."};
  }
  if (!unit) return {};
  if (!choices.level_unit) {
    // Lengths can be taken as written without a project unit; a pressure cannot, as it first has
    // to become a height of water.
    if (!IsPressure(*unit)) return {};
    return {std::nullopt, "The project has no level unit for the export's levels."};
  }
  const std::string_view project = model::LengthUnitName(choices.level_unit);
  if (IsPressure(*unit)) {
    warnings.push_back("The levels of " + column_name + " were converted from " +
                       std::string(LevelUnitName(*unit)) + " to " + std::string(project) +
                       " of water, as the head of water of 1000 kg/m\xC2\xB3 under standard "
                       "gravity that the pressure holds up.");
  }
  if (LengthUnitOf(*unit) == choices.level_unit) return {};
  // Both units are measured in centimetres: metres into centimetres gives 100 / 1 = 100. For a
  // pressure, the first figure is the head of water that one unit holds up.
  return {CentimetresPer(*unit) / model::CentimetresPerUnit(choices.level_unit), {}};
}

std::string NumberText(std::string_view field, char decimal_mark,
                       const std::optional<double>& factor) {
  if (!factor) return GridNumberText(field, decimal_mark);
  // The parsed number is used unchecked, so the field must be one that ReadRow has accepted.
  return model::DoubleGeneralText(*ParseExportNumber(field, decimal_mark) * *factor);
}

// Delimiters at the end of a row make empty fields: with a semicolon, 1;2;; has four fields but
// two filled ones, and is not too wide for a header of two.
std::size_t FilledFields(const std::vector<std::string_view>& fields) {
  std::size_t filled = 0;
  for (const std::string_view field : fields) filled += field.empty() ? 0 : 1;
  return filled;
}

}  // namespace

ImportedReadings ReadDelimitedExport(std::string_view text, const ImportChoices& choices) {
  ImportedReadings imported;
  ImportReport& report = imported.report;
  std::optional<DecodedExport> decoded = DecodeUtf16Export(text);
  if (decoded) {
    if (!decoded->problem.empty()) {
      imported.problem = decoded->problem;
      return imported;
    }
    // The lines and fields cut from here on refer to what decoded holds, so it has to live until
    // the readings are filled in.
    text = decoded->text;
  }
  report.format = DetectDelimitedFormat(text);
  const DelimitedFormat& format = report.format;

  // The table's header, units row and first row are indexes into this list, which has no blank
  // lines. Each line keeps its own number, and that is the one to report to the user.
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
  ExportLayout layout = table.layout;
  // The user's order, or kUndecided for the first pass over the rows; the evidence may replace it
  // below.
  layout.date_order = choices.date_order;
  report.layout = layout;
  imported.problem = TimeProblem(choices, layout.time_form);
  if (!imported.problem.empty()) return imported;

  std::vector<std::string_view> header;
  std::vector<std::string_view> units;
  if (table.header) {
    const TextLine& line = lines[*table.header];
    report.header_line = line.number;
    SplitFields(line.text, format.delimiter, header);
    report.time_name = HeaderName(header, layout.time_column);
    report.clock_name = HeaderName(header, layout.clock_column);
    report.level_name = HeaderName(header, layout.level_column);
  }
  report.first_line = lines[table.first_row].number;
  if (table.units_row) SplitFields(lines[*table.units_row].text, format.delimiter, units);
  Conversion time_conversion;
  if (layout.time_form == TimeForm::kNumber) {
    time_conversion = TimeConversion(choices, header, units, layout.time_column, report.warnings);
  }
  const Conversion level_conversion = LevelConversion(
      choices, header, units, layout.level_column, choices.level_column.Given(), report.warnings);
  // When both columns have a problem, the one of the times is reported.
  imported.problem =
      time_conversion.problem.empty() ? level_conversion.problem : time_conversion.problem;
  if (!imported.problem.empty()) return imported;

  const bool timed = layout.time_form != TimeForm::kNumber;
  const bool dated =
      layout.time_form == TimeForm::kDateTime || layout.time_form == TimeForm::kDateAndClock;
  // Zero without a header, which turns the check for wide rows off.
  const std::size_t header_fields = header.size();
  std::vector<Accepted> accepted;
  std::vector<std::string_view> fields;
  std::optional<TimeStamp> start;
  long long wide_rows = 0;
  long long before_start = 0;
  // A copy, because a dated start may have to be parsed again once the order of the dates is
  // known.
  std::optional<StartTime> start_choice = choices.start;
  DateOrderEvidence evidence;
  // Reads every row of the table with the layout's order of dates, noting
  // what the dates prove of it.
  const auto read_rows = [&] {
    // This can run twice, so all that a pass counts or collects starts afresh; otherwise the
    // second pass would add to the refusals and rows of the first. The evidence is not cleared, as
    // it is used only after the first pass.
    report.refused = 0;
    report.first_refusals.clear();
    accepted.clear();
    accepted.reserve(lines.size() - table.first_row);
    start.reset();
    wide_rows = 0;
    before_start = 0;
    std::optional<TimeStamp> previous_clock;
    long long days_passed = 0;
    RowReading reading;
    for (std::size_t i = table.first_row; i < lines.size(); ++i) {
      const TextLine& line = lines[i];
      SplitFields(line.text, format.delimiter, fields);
      // The filled fields are counted only when the plain count is already too high. Under a
      // header of two, the row 10,5,1,25 parted at its commas has four filled fields and is
      // refused.
      if (header_fields > 0 && fields.size() > header_fields &&
          FilledFields(fields) > header_fields) {
        ++wide_rows;
        Refuse(report, line.number, [&] {
          return std::to_string(FilledFields(fields)) + " filled fields, more than the " +
                 std::to_string(header_fields) + " of the header";
        });
        continue;
      }
      // Noted before the row is read, so a date still counts as evidence when its row is refused,
      // for its level or for a date that does not fit the present order.
      if (dated) {
        if (const auto date = DateFieldsAt(FieldAt(fields, layout.time_column))) {
          evidence.Add(*date);
        }
      }
      const RowProblem problem = ReadRow(fields, layout, format, reading);
      if (problem != RowProblem::kNone) {
        Refuse(report, line.number, [&] { return DescribeRowProblem(problem, fields, layout); });
        continue;
      }
      // A number converted into the project's unit must still be one.
      const auto too_large = [&](std::string_view field, const Conversion& conversion) {
        return conversion.factor &&
               !std::isfinite(*ParseExportNumber(field, format.decimal_mark) * *conversion.factor);
      };
      // This has to follow ReadRow, because too_large uses the parsed numbers unchecked. Clock and
      // date times are left out: their field holds no plain number.
      if ((!timed && too_large(reading.time_field, time_conversion)) ||
          too_large(reading.level_field, level_conversion)) {
        Refuse(report, line.number, [&] {
          return std::string(too_large(reading.level_field, level_conversion) ? "the level"
                                                                              : "the time") +
                 " is too large for the project's unit";
        });
        continue;
      }
      TimeStamp& stamp = reading.stamp;
      if (layout.time_form == TimeForm::kClock) {
        // The clock starts again each day, so the midnights passed so far are added before the
        // comparison with the previous reading.
        stamp.seconds += days_passed * kSecondsPerDay;
        if (previous_clock && Earlier(stamp, *previous_clock)) {
          // Only a step from the afternoon into the morning passes midnight.
          if (ClockOfDay(*previous_clock) < kNoon || ClockOfDay(stamp) >= kNoon) {
            Refuse(report, line.number, [&] {
              return "the time \"" + ShownFieldText(reading.time_field) + "\" in column " +
                     std::to_string(layout.time_column + 1) +
                     " is out of order: earlier than the reading before it, and not past "
                     "midnight";
            });
            stamp.seconds -= days_passed * kSecondsPerDay;
            continue;
          }
          // The count holds for all later rows of the pass, while this row still needs its own day
          // added.
          ++days_passed;
          stamp.seconds += kSecondsPerDay;
        }
        // Reached only by a row in order, so a refused one does not shift the time that the next
        // row is measured against.
        previous_clock = stamp;
      }
      if (timed && start_choice) {
        // Fixed once in a pass, by the first reading that gets this far; a start without a date
        // takes its day from that reading.
        if (!start) start = StartOf(*start_choice, stamp);
        if (Earlier(stamp, *start)) {
          ++before_start;
          Refuse(report, line.number, [] { return std::string("the time is before the start"); });
          continue;
        }
      }
      accepted.push_back({reading.time_field, reading.level_field, stamp});
    }
  };

  read_rows();
  if (dated) {
    const bool dated_start = choices.start && choices.start->dated;
    std::optional<DateFields> start_date;
    if (dated_start) start_date = DateFieldsAt(choices.start->text);
    // Decided only now, after the whole column has been seen: a single date late in the export can
    // prove the order.
    const std::optional<DateOrder> order = evidence.Decide(choices.date_order, start_date);
    if (!order) {
      imported.problem = kDateOrderUnknown;
      return imported;
    }
    // The first reading took the dates month first wherever they could be;
    // the start's date is read in the export's order.
    if (dated_start) start_choice = ParseStartTime(choices.start->text, *order);
    if (dated_start && !start_choice) {
      imported.problem = "The start time's date is no date in the order of the export's dates.";
      return imported;
    }
    // The first pass stands when neither the order nor the moment of the start has changed.
    // Otherwise the stamps, and the refusals that rest on them, are out of date and the rows are
    // read again.
    if (*order != layout.date_order ||
        (dated_start && start_choice->stamp != choices.start->stamp)) {
      layout.date_order = *order;
      report.layout.date_order = *order;
      read_rows();
    }
  }
  const long long rows = report.refused + static_cast<long long>(accepted.size());
  // More than half must be too wide: 6 rows of 10 stop the import, while 5 of 10 are merely
  // refused.
  if (wide_rows > 0 && 2 * wide_rows > rows) {
    imported.problem = std::to_string(wide_rows) + " of the export's " + std::to_string(rows) +
                       " rows have more fields than its header.";
    if (format.delimiter == ',') {
      imported.problem +=
          " The decimal mark may be a comma, which then also parts the fields: "
          "save the export with another delimiter, or with its numbers quoted.";
    }
    return imported;
  }
  if (accepted.empty()) {
    // Some rows did read well but lay before the start, which tells the user more than a plain
    // lack of readings.
    if (before_start > 0) {
      imported.problem = "No reading of the export is at or after the start time.";
    } else {
      imported.problem = std::string(kNoReadings);
      if (!report.first_refusals.empty()) {
        const ImportRefusal& first = report.first_refusals.front();
        imported.problem +=
            " Line " + std::to_string(first.line) + ", the first row tried: " + first.reason + ".";
      }
    }
    return imported;
  }
  // The earliest reading and not the first, as an export may list the newest first; no elapsed
  // time then comes out negative.
  if (timed && !start) {
    start = accepted.front().stamp;
    for (const Accepted& row : accepted) {
      if (Earlier(row.stamp, *start)) start = row.stamp;
    }
  }

  // Can be zero when the project has no time unit, but it divides only clock and date times, for
  // which TimeProblem has ruled that out.
  const double seconds_per_unit = model::SecondsPerUnit(choices.time_unit);
  files::LoadedDataPoints& readings = imported.readings;
  std::size_t characters = 0;
  for (const Accepted& row : accepted) {
    // A converted number takes at most 21 characters: -1.23456789012345E-10.
    characters += (level_conversion.factor ? 21 : row.level_field.size()) +
                  (timed || time_conversion.factor ? 21 : row.time_field.size());
  }
  readings.Reserve(accepted.size(), characters);
  for (const Accepted& row : accepted) {
    const int grid_row = readings.AddRow();
    if (timed) {
      // With a start at 08:00:00, a reading at 08:01:30 becomes 90 in seconds, or 90 / 60 = 1.5 in
      // minutes.
      readings.SetTimeText(
          grid_row, model::DoubleGeneralText(SecondsBetween(*start, row.stamp) / seconds_per_unit));
    } else {
      readings.SetTimeText(grid_row,
                           NumberText(row.time_field, format.decimal_mark, time_conversion.factor));
    }
    readings.SetLevelText(
        grid_row, NumberText(row.level_field, format.decimal_mark, level_conversion.factor));
  }
  report.readings = static_cast<int>(accepted.size());
  return imported;
}

}  // namespace quenzo::import
