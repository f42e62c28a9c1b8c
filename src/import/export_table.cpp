#include "import/export_table.h"

#include <algorithm>
#include <charconv>

#include "import/export_units.h"
#include "import/level_column.h"
#include "model/plain_text.h"

namespace quenzo::import {
namespace {

constexpr std::size_t kRunRows = 3;
// How far below its header the first run of readings may start.
constexpr std::size_t kRowsBeforeARun = 1000;

// How many rows that are no reading may part the first readings from a run.
constexpr std::size_t kRowsBetweenReadings = kRunRows - 1;

// The column of a choice, from 0: its number, or the place of its name in
// the header; nothing for a name the header does not hold, and for a choice
// left to the reader.
std::optional<int> ColumnIn(const ColumnChoice& choice,
                            const std::vector<std::string_view>& header) {
  if (!choice.Given()) return std::nullopt;
  if (choice.number > 0) return choice.number - 1;
  for (std::size_t column = 0; column < header.size(); ++column) {
    if (model::EqualsIgnoringCase(model::TrimBlanks(FieldText(header[column])), choice.name)) {
      return static_cast<int>(column);
    }
  }
  return std::nullopt;
}

std::string NoColumnNamed(const std::string& name) {
  return "The export has no column named \"" + name + "\".";
}

}  // namespace

std::optional<ColumnChoice> ParseColumnChoice(std::string_view text) {
  text = model::TrimBlanks(text);
  if (text.empty()) return std::nullopt;
  if (text.find_first_not_of("0123456789") != std::string_view::npos) {
    return ColumnChoice{0, std::string(text)};
  }
  int number = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
  if (error != std::errc() || number < 1) return std::nullopt;
  return ColumnChoice{number, {}};
}

ExportTable FindExportTable(const std::vector<TextLine>& lines, const DelimitedFormat& format,
                            const ColumnChoice& time_column, const ColumnChoice& level_column) {
  std::vector<std::string_view> fields;
  RowReading reading;
  const auto split = [&](std::size_t line) -> const std::vector<std::string_view>& {
    SplitFields(lines[line].text, format.delimiter, fields);
    return fields;
  };
  const auto problem_of = [&](std::size_t line, const ExportLayout& layout) {
    return ReadRow(split(line), layout, format, reading);
  };
  // The layout of a run of readings that starts at `first`.
  const auto run_at = [&](std::size_t first, std::optional<int> time, std::optional<int> level) {
    std::optional<ExportLayout> layout = GuessLayout(split(first), format, time, level);
    const std::size_t end = std::min(lines.size(), first + kRunRows);
    for (std::size_t row = first + 1; layout && row < end; ++row) {
      if (problem_of(row, *layout) != RowProblem::kNone) layout.reset();
    }
    return layout;
  };
  // The table whose header (and units row) end just above `first_row`,
  // its level column chosen by the names when none was asked for.
  const auto table_from = [&](std::size_t first_row, std::size_t run, const ExportLayout& layout,
                              std::optional<std::size_t> header) {
    ExportTable table{.layout = layout, .first_row = first_row, .header = header};
    if (header && *header + 1 < first_row) table.units_row = *header + 1;
    if (level_column.Given()) return table;
    std::vector<std::string_view> names;
    if (header) SplitFields(lines[*header].text, format.delimiter, names);
    const LevelColumn level = ChooseLevelColumn(names, split(run), layout, format);
    table.layout.level_column = level.column;
    table.problem = level.problem;
    return table;
  };
  const auto no_table = [&](std::optional<std::size_t> tried, std::optional<int> time,
                            std::optional<int> level) {
    ExportTable table{.problem = std::string(kNoReadings)};
    if (tried) {
      table.problem += " Line " + std::to_string(lines[*tried].number) + ", the first row tried: " +
                       DescribeNoReading(split(*tried), format, time, level) + ".";
    }
    return table;
  };

  if (time_column.name.empty() && level_column.name.empty()) {
    const std::vector<std::string_view> no_header;
    const std::optional<int> time = ColumnIn(time_column, no_header);
    const std::optional<int> level = ColumnIn(level_column, no_header);
    for (std::size_t first = 0; first < lines.size(); ++first) {
      const std::optional<ExportLayout> layout = run_at(first, time, level);
      if (!layout) continue;
      // Up to the first reading: rows with a time just above the run, and
      // readings above a few rows that are none, are the table's too.
      std::size_t top = first;
      std::size_t others = 0;
      for (std::size_t row = first; row-- > 0 && others <= kRowsBetweenReadings;) {
        const RowProblem problem = problem_of(row, *layout);
        if (problem == RowProblem::kNone || (others == 0 && HasTime(problem))) {
          top = row;
          others = 0;
        } else {
          ++others;
        }
      }
      std::optional<std::size_t> header;
      if (top > 0) header = top - 1;
      if (top > 1 && IsUnitsRow(split(top - 1))) header = top - 2;
      return table_from(top, first, *layout, header);
    }
    return no_table(lines.empty() ? std::nullopt : std::optional<std::size_t>(0), time, level);
  }

  // A header that holds the names, perhaps a units row, then a run of
  // readings within reach; every row between the header and the run is the
  // table's. A later line that holds the names is the next header to try,
  // so that each line is looked at below one header only.
  bool names_seen[2] = {time_column.name.empty(), level_column.name.empty()};
  std::vector<std::string_view> header;
  struct Named {
    std::optional<int> time;
    std::optional<int> level;
    bool Complete(const ColumnChoice& time_choice, const ColumnChoice& level_choice) const {
      return time_choice.Given() == time.has_value() && level_choice.Given() == level.has_value();
    }
  };
  const auto named_in = [&](std::size_t line) {
    SplitFields(lines[line].text, format.delimiter, header);
    return Named{ColumnIn(time_column, header), ColumnIn(level_column, header)};
  };
  std::optional<std::size_t> tried;
  Named tried_columns;
  for (std::size_t line = 0; line + 1 < lines.size(); ++line) {
    const Named named = named_in(line);
    names_seen[0] = names_seen[0] || named.time.has_value();
    names_seen[1] = names_seen[1] || named.level.has_value();
    if (!named.Complete(time_column, level_column)) continue;
    std::size_t first_row = line + 1;
    if (first_row + 1 < lines.size() && IsUnitsRow(split(first_row))) ++first_row;
    if (!tried && first_row < lines.size()) tried = first_row, tried_columns = named;
    const std::size_t reach = std::min(lines.size(), line + 1 + kRowsBeforeARun);
    for (std::size_t first = first_row; first < reach; ++first) {
      if (named_in(first).Complete(time_column, level_column)) break;
      const std::optional<ExportLayout> layout = run_at(first, named.time, named.level);
      if (layout) return table_from(first_row, first, *layout, line);
    }
  }
  if (!names_seen[0]) {
    return ExportTable{.problem = NoColumnNamed(time_column.name)};
  }
  if (!names_seen[1]) {
    return ExportTable{.problem = NoColumnNamed(level_column.name)};
  }
  return no_table(tried, tried_columns.time, tried_columns.level);
}

}  // namespace quenzo::import
