#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "import/delimited_fields.h"
#include "import/delimited_format.h"
#include "import/export_layout.h"

namespace quenzo::import {

// A column asked for by its number (from 1) or by its name in the header;
// neither leaves it to the reader.
struct ColumnChoice {
  int number = 0;
  std::string name;
  bool Given() const { return number > 0 || !name.empty(); }
  friend bool operator==(const ColumnChoice&, const ColumnChoice&) = default;
};

// A text of digits alone is a column's number, which must be at least 1;
// any other text (trimmed, not empty) is a name. Nothing for a text that is
// neither.
std::optional<ColumnChoice> ParseColumnChoice(std::string_view text);

// Where the table of readings starts in the non-blank lines of an export.
struct ExportTable {
  ExportLayout layout;
  std::size_t first_row = 0;             // the first row after the header, an index into the lines
  std::optional<std::size_t> header;     // the row that names the columns, when there is one
  std::optional<std::size_t> units_row;  // the row of units under it, when there is one
  std::string problem;                   // not empty: no table was found, and why
};

inline constexpr std::string_view kNoReadings =
    "No readings were found in the export: no rows with a time and a level.";

// The table's layout is that of the first run of rows that read by one
// layout: three rows, or all that are left when fewer are. The table starts
// at the first reading above the run that is no further from it than a
// run's length of other rows, or at the rows with a time just above it, so
// that neither a reading with a bad level nor one with a bad time among the
// first rows is taken for the header. The header is the last row above the
// table, unless that row holds units alone and there is a row above it;
// everything above the header (a logger's metadata) is passed over. A
// column asked for by name is found in the header, ignoring case; a level
// column not asked for is chosen as ChooseLevelColumn says. Without a table
// the problem names the first row tried and why it holds no reading.
ExportTable FindExportTable(const std::vector<TextLine>& lines, const DelimitedFormat& format,
                            const ColumnChoice& time_column, const ColumnChoice& level_column);

}  // namespace quenzo::import
