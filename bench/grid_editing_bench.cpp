#include <random>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "actions/check_data_buttons.h"
#include "actions/grid_clipboard.h"
#include "actions/grid_rows.h"
#include "actions/grid_typing.h"
#include "actions/sort_by_time.h"
#include "actions/sort_index.h"
#include "model/project_record.h"
#include "model/reset_project.h"
#include "model/session.h"
#include "toolkit/headless_desktop.h"

namespace {

using namespace quenzo;

constexpr int kMillion = 1'000'000;

// A spreadsheet's text of `rows` readings: tab between the cells, CR LF
// after every row, about 20 bytes a row.
std::string SpreadsheetText(int rows) {
  std::string text;
  text.reserve(static_cast<std::size_t>(rows) * 21);
  for (int row = 1; row <= rows; ++row) {
    text += std::to_string(row * 0.125);
    text += "\t";
    text += std::to_string(10 + (row % 997) * 0.001);
    text += "\r\n";
  }
  return text;
}

// The readings of `rows` rows, pasted, their times in random order.
void FillShuffled(model::Session& session, toolkit::HeadlessDesktop& desktop, int rows) {
  session.record.Text(model::TextKey::PRESLUG) = "10";
  std::mt19937 random(3);
  std::uniform_int_distribution<int> tenths(0, rows);
  std::string text;
  for (int row = 0; row < rows; ++row) {
    text += std::to_string(tenths(random) / 10.0) + "\t12.5\r";
  }
  desktop.SetClipboardText(text);
  session.record.readings.SetCurrent({1, 1});
  actions::PasteIntoGrid(session.record.readings, desktop);
}

void BM_PasteMillionRowSpreadsheet(benchmark::State& state) {
  toolkit::HeadlessDesktop desktop;
  desktop.SetClipboardText(SpreadsheetText(kMillion));
  state.counters["bytes"] = static_cast<double>(desktop.ClipboardText().size());
  for (auto _ : state) {
    state.PauseTiming();
    model::Session session;
    session.record.readings.SetCurrent({1, 1});
    state.ResumeTiming();
    actions::PasteIntoGrid(session.record.readings, desktop);
  }
}
BENCHMARK(BM_PasteMillionRowSpreadsheet)->Unit(benchmark::kMillisecond);

void BM_SortMillionReadings(benchmark::State& state) {
  toolkit::HeadlessDesktop desktop;
  model::Session filled;
  FillShuffled(filled, desktop, kMillion);
  for (auto _ : state) {
    state.PauseTiming();
    model::Session session;
    session.record.Text(model::TextKey::PRESLUG) = "10";
    // A table of its own, as the window's readings are: a copy of the grid
    // would share the texts, and the sort's first change would copy them.
    session.record.readings.TakeTable(toolkit::CellTexts(*filled.record.readings.Texts()));
    state.ResumeTiming();
    actions::ClickSortByTime(session, desktop);
  }
}
BENCHMARK(BM_SortMillionReadings)->Unit(benchmark::kMillisecond);

void BM_SortIndexOfAMillionTimes(benchmark::State& state) {
  std::mt19937 random(3);
  std::uniform_int_distribution<int> tenths(0, kMillion);
  std::vector<double> times(kMillion);
  for (double& time : times) time = tenths(random) / 10.0;
  for (auto _ : state) benchmark::DoNotOptimize(actions::SortIndex(times));
}
BENCHMARK(BM_SortIndexOfAMillionTimes)->Unit(benchmark::kMillisecond);

void BM_DeleteHalfAMillionRows(benchmark::State& state) {
  toolkit::HeadlessDesktop desktop;
  model::Session filled;
  FillShuffled(filled, desktop, kMillion);
  for (auto _ : state) {
    state.PauseTiming();
    toolkit::TextGrid grid = filled.record.readings;
    grid.SetCurrent({250'001, 1});
    grid.SetSelectionEnd({750'000, 2});
    desktop.ScriptAnswer(toolkit::Answer::kYes);
    state.ResumeTiming();
    actions::DeleteRows(grid, desktop);
  }
}
BENCHMARK(BM_DeleteHalfAMillionRows)->Unit(benchmark::kMillisecond);

void BM_InsertTenThousandRowsInTheMiddle(benchmark::State& state) {
  toolkit::HeadlessDesktop desktop;
  model::Session filled;
  FillShuffled(filled, desktop, kMillion);
  for (auto _ : state) {
    state.PauseTiming();
    toolkit::TextGrid grid = filled.record.readings;
    grid.SetCurrent({500'000, 1});
    state.ResumeTiming();
    actions::InsertRowsOk(grid, desktop, "10000", actions::InsertPlace::kBeforeCurrentRow);
  }
}
BENCHMARK(BM_InsertTenThousandRowsInTheMiddle)->Unit(benchmark::kMillisecond);

void BM_KeyTypedIntoAMillionRowGrid(benchmark::State& state) {
  toolkit::HeadlessDesktop desktop;
  model::Session session;
  FillShuffled(session, desktop, kMillion);
  toolkit::TextGrid& grid = session.record.readings;
  grid.SetCurrent({500'000, 2});
  actions::EditBuffer buffer;
  int typed = 0;
  for (auto _ : state) {
    // A new cell every few keys, as a user types readings.
    if (++typed % 8 == 0) actions::KeyPressInGrid(grid, buffer, "\t");
    actions::KeyPressInGrid(grid, buffer, "7");
  }
}
BENCHMARK(BM_KeyTypedIntoAMillionRowGrid)->Unit(benchmark::kMicrosecond);

// The first key after Check Data: the check keeps the texts it read, shared
// with the grid, so the key is the first change of the grid's own texts.
void BM_FirstKeyAfterCheckDataOfAMillionReadings(benchmark::State& state) {
  toolkit::HeadlessDesktop desktop;
  model::Session session;
  // The choices of a new project, for which these readings check clean.
  model::ResetProject(session);
  FillShuffled(session, desktop, kMillion);
  toolkit::TextGrid& grid = session.record.readings;
  for (auto _ : state) {
    state.PauseTiming();
    actions::ClickRecoveryCheckData(session, desktop);
    // A time, so that the next check finds the readings as clean.
    grid.SetCurrent({500'000, 1});
    actions::EditBuffer buffer;
    state.ResumeTiming();
    actions::KeyPressInGrid(grid, buffer, "7");
  }
  if (!desktop.Messages().empty()) state.SkipWithError(desktop.Messages()[0].text.c_str());
}
BENCHMARK(BM_FirstKeyAfterCheckDataOfAMillionReadings)->Unit(benchmark::kMicrosecond)->Iterations(20);

void BM_CopyMillionRowGrid(benchmark::State& state) {
  toolkit::HeadlessDesktop desktop;
  model::Session session;
  FillShuffled(session, desktop, kMillion);
  toolkit::TextGrid& grid = session.record.readings;
  grid.SetCurrent({1, 1});
  grid.SetSelectionEnd({grid.Rows() - 1, 2});
  for (auto _ : state) actions::CopySelection(grid, desktop);
}
BENCHMARK(BM_CopyMillionRowGrid)->Unit(benchmark::kMillisecond);

}  // namespace
