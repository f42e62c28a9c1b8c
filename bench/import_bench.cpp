/*
 * Times the import of a generated logger export of a million rows. Two benchmarks parse the text
 * from memory, one for each pairing of delimiter and decimal mark; the third goes from a file on
 * disk through the template into a new session. Every iteration checks that the full count of
 * readings came through, so a partial import ends as an error and not as a fast time.
 */
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "actions/import_readings.h"
#include "import/delimited_export_reader.h"
#include "model/session.h"
#include "toolkit/headless_desktop.h"

namespace {

using namespace quenzo;

constexpr int kReadings = 1'000'000;

// A logger's export of a million readings a second apart: a metadata head,
// then a date, a clock time that passes midnight, the level and a
// temperature; comma-delimited with decimal points, or semicolon-delimited
// with decimal commas.
std::string MillionRowExport(char delimiter) {
  const char mark = delimiter == ';' ? ',' : '.';
  std::string text = "Level logger export\r\nSerial number" + std::string(1, delimiter) +
                     "123456\r\nSite" + delimiter + "North field\r\n\r\n";
  text += std::string("Date") + delimiter + "Time" + delimiter + "Level (ft)" + delimiter +
          "Temperature (C)\r\n";
  // A row takes 33 bytes, such as 2024-05-01,20:00:00,12.000,11.4 with its CR LF, so 40 a row
  // spares the loop any reallocation.
  text.reserve(text.size() + kReadings * 40);
  char line[96];
  for (int i = 0; i < kReadings; ++i) {
    const int seconds = 20 * 3600 + i;  // from 20:00:00, so past midnight
    // Row 14,400 is the first past midnight: 86,400 seconds give day 2 at 00:00:00. The last row
    // falls on day 13, so the fixed month holds.
    const int day = 1 + seconds / 86400;
    const int clock = seconds % 86400;
    const double level = 10 + 2 * (1 - static_cast<double>(i) / kReadings);
    const int whole = static_cast<int>(level);
    // The cast cuts off rather than rounds, so the value stays below 1000 and fits three digits;
    // the zero padding in the format writes 5 thousandths as 005.
    const int thousandths = static_cast<int>((level - whole) * 1000);
    std::snprintf(line, sizeof line, "2024-05-%02d%c%02d:%02d:%02d%c%d%c%03d%c11%c4\r\n", day,
                  delimiter, clock / 3600, clock / 60 % 60, clock % 60, delimiter, whole, mark,
                  thousandths, delimiter, mark);
    text += line;
  }
  return text;
}

void ReadExport(benchmark::State& state, char delimiter) {
  const std::string text = MillionRowExport(delimiter);
  import::ImportChoices choices{.time_unit = model::TimeUnit::kMinutes};
  for (auto _ : state) {
    import::ImportedReadings imported = import::ReadDelimitedExport(text, choices);
    if (imported.report.readings != kReadings || imported.report.refused != 0) {
      state.SkipWithError("the export did not read whole");
      break;
    }
    benchmark::DoNotOptimize(imported);
  }
  state.counters["bytes"] = static_cast<double>(text.size());
}

void BM_ReadMillionRowExport(benchmark::State& state) { ReadExport(state, ','); }
BENCHMARK(BM_ReadMillionRowExport)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

void BM_ReadMillionRowExportDecimalComma(benchmark::State& state) { ReadExport(state, ';'); }
BENCHMARK(BM_ReadMillionRowExportDecimalComma)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

// The whole import as the batch tool makes it: the template opened, the
// export read from its file, and the readings put into the grid.
void BM_ImportMillionRowExport(benchmark::State& state) {
  // mkdtemp replaces the X's in place, so it needs this writable string and not a constant.
  std::string pattern = (std::filesystem::temp_directory_path() / "quenzo-bench-XXXXXX").string();
  const std::string folder = mkdtemp(pattern.data());
  const std::string path = folder + "/million.csv";
  // The temporary stream closes at the end of this statement, so the whole export is in the file
  // before the first import opens it.
  std::ofstream(path, std::ios::binary) << MillionRowExport(',');
  const std::string template_path = QUENZO_EXAMPLES_DIR "/complete_run.qz2";
  toolkit::HeadlessDesktop desktop;
  std::optional<import::ImportReport> report;
  for (auto _ : state) {
    model::Session session;
    actions::ImportReadings(session, desktop, template_path, path, {}, report);
    if (!report || report->readings != kReadings || !desktop.Messages().empty()) {
      state.SkipWithError("the export did not import whole");
      // Leaves only the loop, so the folder is still removed below.
      break;
    }
    benchmark::DoNotOptimize(session.record.readings);
  }
  std::filesystem::remove_all(folder);
}
BENCHMARK(BM_ImportMillionRowExport)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

}  // namespace
