#include "import/export_table.h"

#include <algorithm>
#include <charconv>

#include "model/plain_text.h"

namespace quenzo::import {
namespace {

constexpr std::size_t kRunRows = 3;
// How far below its header the first run of readings may start.
constexpr std::size_t kRowsBeforeARun = 1000;

constexpr std::string_view kNoTable =
    "No readings were found in the export: no rows with a time and a level.";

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
  const auto problem_of = [&](std::size_t line, const ExportLayout& layout) {
    SplitFields(lines[line].text, format.delimiter, fields);
    return ReadRow(fields, layout, format, reading);
  };
  // The layout of a run of readings that starts at `first`.
  const auto run_at = [&](std::size_t first, std::optional<int> time, std::optional<int> level) {
    SplitFields(lines[first].text, format.delimiter, fields);
    std::optional<ExportLayout> layout = GuessLayout(fields, format, time, level);
    const std::size_t end = std::min(lines.size(), first + kRunRows);
    for (std::size_t row = first + 1; layout && row < end; ++row) {
      if (problem_of(row, *layout) != RowProblem::kNone) layout.reset();
    }
    return layout;
  };
  const auto table_from = [&](std::size_t first_row, const ExportLayout& layout) {
    ExportTable table{.layout = layout, .first_row = first_row};
    if (first_row > 0) table.header = first_row - 1;
    return table;
  };

  if (time_column.name.empty() && level_column.name.empty()) {
    const std::vector<std::string_view> no_header;
    const std::optional<int> time = ColumnIn(time_column, no_header);
    const std::optional<int> level = ColumnIn(level_column, no_header);
    for (std::size_t first = 0; first < lines.size(); ++first) {
      const std::optional<ExportLayout> layout = run_at(first, time, level);
      if (!layout) continue;
      // Rows with a time just above the run are readings too, or refused
      // ones, never the header: a bad level among the first rows loses no
      // reading to the metadata.
      while (first > 0 && HasTime(problem_of(first - 1, *layout))) --first;
      return table_from(first, *layout);
    }
    ExportTable table;
    table.problem = kNoTable;
    return table;
  }

  // A header that holds the names, then a run of readings within reach,
  // with nothing but rows that have a time between the two. A later line
  // that holds the names is the next header to try, so that each line is
  // looked at below one header only.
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
  for (std::size_t line = 0; line + 1 < lines.size(); ++line) {
    const auto [time, level] = named_in(line);
    names_seen[0] = names_seen[0] || time.has_value();
    names_seen[1] = names_seen[1] || level.has_value();
    if (!Named{time, level}.Complete(time_column, level_column)) continue;
    const std::size_t reach = std::min(lines.size(), line + 1 + kRowsBeforeARun);
    for (std::size_t first = line + 1; first < reach; ++first) {
      if (named_in(first).Complete(time_column, level_column)) break;
      const std::optional<ExportLayout> layout = run_at(first, time, level);
      if (!layout) continue;
      bool readings_between = true;
      for (std::size_t row = line + 1; row < first && readings_between; ++row) {
        readings_between = HasTime(problem_of(row, *layout));
      }
      if (readings_between) return table_from(line + 1, *layout);
      break;
    }
  }
  ExportTable table;
  if (!names_seen[0]) {
    table.problem = NoColumnNamed(time_column.name);
  } else if (!names_seen[1]) {
    table.problem = NoColumnNamed(level_column.name);
  } else {
    table.problem = kNoTable;
  }
  return table;
}

}  // namespace quenzo::import
