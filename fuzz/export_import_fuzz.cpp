// Reading any bytes as a logger's export. The first byte picks the
// project's units, the export's stated units, the date order and whether a
// start is given; the rest is the export. Whatever is
// imported must be what the recovery-data check reads: every time and level
// text a number, and without a start no clock or date time before the
// earliest reading; and every row read is a reading or a refusal.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "import/delimited_export_reader.h"
#include "import/delimited_fields.h"
#include "import/export_encoding.h"
#include "model/numeric_text.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace quenzo;
  if (size == 0) return 0;
  const std::uint8_t pick = data[0];
  import::ImportChoices choices{
      .time_unit = model::TimeUnitAt(pick % 4),
      .level_unit = pick & 32 ? model::LengthUnit::kMetres : model::LengthUnit::kFeet,
      .date_order = static_cast<import::DateOrder>((pick >> 3) % 4)};
  if (pick & 4) choices.start = import::ParseStartTime("12:00:00");
  if (pick & 64) choices.export_time_unit = model::TimeUnit::kHours;
  if (pick & 128) choices.export_level_unit = import::LevelUnit::kInches;
  std::string_view text(reinterpret_cast<const char*>(data) + 1, size - 1);
  const import::ImportedReadings imported = import::ReadDelimitedExport(text, choices);
  if (!imported.problem.empty()) return 0;
  // The rows counted are those of the text read, UTF-16 made UTF-8.
  const std::optional<import::DecodedExport> decoded = import::DecodeUtf16Export(text);
  if (decoded) text = decoded->text;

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
