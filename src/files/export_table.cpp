/*
 * Finds where the readings start in a delimited export and which columns hold the time and the
 * level. Each line is tried in turn as the first row: a layout guessed from it must also read the
 * rows that follow. When a column is chosen by name, the line directly above must hold that name.
 * A search that finds nothing returns a table whose problem text tells why.
 */
#include "files/export_table.h"

#include <algorithm>
#include <charconv>

#include "model/plain_text.h"

namespace quenzo::files {
namespace {

// Rows in the run that confirms a layout, the first one included.
constexpr std::size_t kRunRows = 3;

// The column a choice names in the header (from 0); nothing for a name that
// the header does not hold, and for a choice left to the reader.
std::optional<int> ColumnIn(const ColumnChoice& choice,
                            const std::vector<std::string_view>& header) {
  if (choice.number > 0) return choice.number - 1;
  for (std::size_t column = 0; column < header.size(); ++column) {
    if (model::EqualsIgnoringCase(model::TrimBlanks(Unquoted(header[column])), choice.name)) {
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
  // Only digits make a number: "3" is the third column, while "-1" and "2a" are names. A number of
  // 0 or one too large for an int gives no choice.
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
  const bool named = !time_column.name.empty() || !level_column.name.empty();
  std::vector<std::string_view> header;
  std::vector<std::string_view> fields;
  // A column not chosen by name counts as seen, so only a missing name is reported as one.
  bool names_seen[2] = {time_column.name.empty(), level_column.name.empty()};
  for (std::size_t first = 0; first < lines.size(); ++first) {
    std::optional<int> time;
    std::optional<int> level;
    if (named) {
      if (first == 0) continue;
      SplitFields(lines[first - 1].text, format.delimiter, header);
      if (time_column.Given()) time = ColumnIn(time_column, header);
      if (level_column.Given()) level = ColumnIn(level_column, header);
      names_seen[0] = names_seen[0] || time.has_value();
      names_seen[1] = names_seen[1] || level.has_value();
      // Both choices must hold for the same header line. Names found on different lines each count
      // as seen, and the search then ends with the message about missing readings.
      if (time_column.Given() != time.has_value() || level_column.Given() != level.has_value()) {
        continue;
      }
    } else {
      if (time_column.Given()) time = time_column.number - 1;
      if (level_column.Given()) level = level_column.number - 1;
    }
    SplitFields(lines[first].text, format.delimiter, fields);
    const std::optional<ExportLayout> layout = GuessLayout(fields, format, time, level);
    if (!layout) continue;
    // Near the end a shorter run is enough: with 12 lines and first at 10, only row 11 is checked,
    // and a last line stands alone.
    const std::size_t end = std::min(lines.size(), first + kRunRows);
    bool run = true;
    RowReading reading;
    for (std::size_t row = first + 1; row < end && run; ++row) {
      SplitFields(lines[row].text, format.delimiter, fields);
      run = ReadRow(fields, *layout, format, reading) == RowProblem::kNone;
    }
    if (!run) continue;
    ExportTable table{.layout = *layout, .first_row = first};
    if (first > 0) table.header = first - 1;
    return table;
  }
  ExportTable table;
  if (!names_seen[0]) {
    table.problem = NoColumnNamed(time_column.name);
  } else if (!names_seen[1]) {
    table.problem = NoColumnNamed(level_column.name);
  } else {
    table.problem = "No readings were found in the export: no rows with a time and a level.";
  }
  return table;
}

}  // namespace quenzo::files
