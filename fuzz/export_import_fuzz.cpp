// Reading any bytes as a logger's export. The first byte picks the time
// unit and whether a start is given; the rest is the export. Whatever is
// imported must be what the recovery-data check reads: every time and level
// text a number, and without a start no clock or date time before the
// earliest reading; and every row read is a reading or a refusal.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "import/delimited_export_reader.h"
#include "import/delimited_fields.h"
#include "model/numeric_text.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace quenzo;
  if (size == 0) return 0;
  import::ImportChoices choices{.time_unit = model::TimeUnitAt(data[0] % 4)};
  if (data[0] & 4) choices.start = import::ParseStartTime("12:00:00");
  const std::string_view text(reinterpret_cast<const char*>(data) + 1, size - 1);
  const import::ImportedReadings imported = import::ReadDelimitedExport(text, choices);
  if (!imported.problem.empty()) return 0;

  long long lines = 0;
  import::TextLines cursor(text);
  for (import::TextLine line; cursor.Next(line);) lines += import::IsBlankLine(line.text) ? 0 : 1;
  const import::ImportReport& report = imported.report;
  if (report.readings + report.refused > lines || report.readings == 0) __builtin_trap();
  const bool timed = report.layout.time_form != import::TimeForm::kNumber;
  for (int row = 1; row <= imported.readings.Count(); ++row) {
    const std::optional<double> time = model::ParseNumber(imported.readings.TimeText(row));
    if (!time || !model::ParseNumber(imported.readings.LevelText(row))) __builtin_trap();
    if (timed && *time < 0) __builtin_trap();
  }
  return 0;
}
