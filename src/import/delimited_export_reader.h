#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "files/loaded_data_points.h"
#include "import/delimited_format.h"
#include "import/export_layout.h"
#include "import/export_table.h"
#include "import/export_time.h"
#include "import/export_units.h"
#include "model/units.h"

namespace quenzo::import {

// What the user says of an export beyond what the reader finds itself.
struct ImportChoices {
  ColumnChoice time_column;
  ColumnChoice level_column;
  // Clock and date times count from here; else from the earliest reading.
  std::optional<StartTime> start;
  // The project's: times and levels go into them. Without a level unit the
  // levels are taken as written, whatever length unit the export names.
  std::optional<model::TimeUnit> time_unit = model::TimeUnit::kSeconds;
  std::optional<model::LengthUnit> level_unit;
  // The export's, when the user states them; else its header's or units
  // row's, or the project's.
  std::optional<model::TimeUnit> export_time_unit;
  std::optional<LevelUnit> export_level_unit;
  // The order of numeric dates, when the user states it; else the one the
  // dates prove.
  DateOrder date_order = DateOrder::kUndecided;
};

// A row of the export that is no reading: its line in the file and why.
struct ImportRefusal {
  int line = 0;
  std::string reason;
  friend bool operator==(const ImportRefusal&, const ImportRefusal&) = default;
};

inline constexpr std::size_t kRefusalsNamed = 10;

// What an import found, for the report.
struct ImportReport {
  DelimitedFormat format;
  ExportLayout layout;
  int header_line = 0;  // 0 when the table has no header row
  int first_line = 0;   // the line of the first reading
  // The header's names of the time column, of the clock column of a date
  // split over two, and of the level column; empty without a header.
  std::string time_name;
  std::string clock_name;
  std::string level_name;
  int readings = 0;
  long long refused = 0;                      // rows after the header that are no reading
  std::vector<ImportRefusal> first_refusals;  // the first kRefusalsNamed of them
  // What the import took on itself and the user must know: a unit the
  // export does not name, a conversion.
  std::vector<std::string> warnings;
};

struct ImportedReadings {
  std::string problem;  // not empty: nothing was imported, and why
  ImportReport report;
  files::LoadedDataPoints readings;
};

// Reads a delimited text export of a logger, in UTF-8, Windows-1252 or
// UTF-16 with its byte-order mark: the format and the table are found as
// DetectDelimitedFormat and FindExportTable say, and every row after the
// header (and its units row) is a reading or a refusal; blank lines are
// neither, and so is a row with more filled fields than the header, which is
// refused. The readings keep the export's order.
//
// A number time is in the unit given, else the one its column's header or
// units row names, else the project's (which a warning says); it is taken
// as written (with a point for a decimal comma) when that is the project's
// unit, and converted into it otherwise. Clock and date times become the
// seconds from the start in the project's time unit, in the general number
// format. A clock time earlier than the reading before it passes midnight
// when that reading is at 12:00 or later and it is before 12:00; otherwise
// it is refused as out of order. Numeric dates are read in the order given,
// else the one the whole column proves. A clock start without a date is the
// last such moment at or before the first reading; a reading before a start
// is refused. Levels are converted in the same way from the unit given or
// named into the project's; a pressure only when given, as the head of
// water it holds up, which a warning says.
ImportedReadings ReadDelimitedExport(std::string_view text, const ImportChoices& choices);

}  // namespace quenzo::import
