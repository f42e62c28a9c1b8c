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
#include "model/units.h"

namespace quenzo::import {

// What the user says of an export beyond what the reader finds itself.
struct ImportChoices {
  ColumnChoice time_column;
  ColumnChoice level_column;
  // Clock and date times count from here; else from the earliest reading.
  std::optional<StartTime> start;
  // The project's: numbers are in it, elapsed times go into it.
  std::optional<model::TimeUnit> time_unit = model::TimeUnit::kSeconds;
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
};

struct ImportedReadings {
  std::string problem;  // not empty: nothing was imported, and why
  ImportReport report;
  files::LoadedDataPoints readings;
};

// Reads a delimited text export of a logger: the format and the table are
// found as DetectDelimitedFormat and FindExportTable say, and every row after
// the header is a reading or a refusal; blank lines are neither. The readings
// keep the export's order. A number time is taken as it is written (with a
// point for a decimal comma); clock and date times become the seconds from
// the start in the project's time unit, in the general number format. Clock
// times go past midnight when one is earlier than the reading before it. A
// clock start without a date is the last such moment at or before the first
// reading; a reading before a start is refused.
ImportedReadings ReadDelimitedExport(std::string_view text, const ImportChoices& choices);

}  // namespace quenzo::import
