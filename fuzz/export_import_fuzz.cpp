// Reading any bytes as a logger's export. The first byte picks the time
// unit and whether a start is given; the rest is the export. Whatever is
// imported must be what the recovery-data check reads: every time and level
// text a number, and without a start no clock or date time before the
// earliest reading; and every row read is a reading or a refusal.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "files/delimited_export_reader.h"
#include "files/delimited_fields.h"
#include "model/numeric_text.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace quenzo;
  if (size == 0) return 0;
  files::ImportChoices choices{.time_unit = model::TimeUnitAt(data[0] % 4)};
  if (data[0] & 4) choices.start = files::ParseStartTime("12:00:00");
  const std::string_view text(reinterpret_cast<const char*>(data) + 1, size - 1);
  const files::ImportedReadings imported = files::ReadDelimitedExport(text, choices);
  if (!imported.problem.empty()) return 0;

  long long lines = 0;
  files::TextLines cursor(text);
  for (files::TextLine line; cursor.Next(line);) lines += files::IsBlankLine(line.text) ? 0 : 1;
  const files::ImportReport& report = imported.report;
  if (report.readings + report.refused > lines || report.readings == 0) __builtin_trap();
  const bool timed = report.layout.time_form != files::TimeForm::kNumber;
  for (int row = 1; row <= imported.readings.Count(); ++row) {
    const std::optional<double> time = model::ParseNumber(imported.readings.TimeText(row));
    if (!time || !model::ParseNumber(imported.readings.LevelText(row))) __builtin_trap();
    if (timed && *time < 0) __builtin_trap();
  }
  return 0;
}
