/*
 * Times the check of recovery readings, alone and together with the change in head that follows
 * it. Both benchmarks fill the readings grid once, outside the timing, and then repeat the work on
 * the same session. The check hands its outcome on through the session's recovery analysis.
 */
#include <string>

#include <benchmark/benchmark.h>

#include "checks/change_in_head.h"
#include "checks/check_grid.h"
#include "checks/recovery_data_check.h"
#include "model/project_record.h"
#include "model/session.h"
#include "toolkit/headless_desktop.h"

namespace {

using namespace quenzo;

// A readings grid of `rows` readings, every third with blanks to trim away.
void FillReadings(model::Session& session, int rows) {
  session.record.Text(model::TextKey::PRESLUG) = "10";
  toolkit::TextGrid& grid = session.record.readings;
  grid.SetRows(rows + 1);
  for (int row = 1; row <= rows; ++row) {
    // to_string writes six decimals, so row 3 gets "1.500000". Both levels below lie above the
    // pre-slug 10, by 0.25 and by 2.5.
    grid.SetCell(row, model::kReadingTimeColumn, std::to_string(row * 0.5));
    grid.SetCell(row, model::kReadingLevelColumn, row % 3 == 0 ? " 10.25 " : "12.5");
  }
}

void BM_CheckRecoveryData(benchmark::State& state) {
  model::Session session;
  toolkit::HeadlessDesktop desktop;
  FillReadings(session, static_cast<int>(state.range(0)));
  for (auto _ : state) {
    benchmark::DoNotOptimize(
        checks::CheckRecoveryData(session.record, session.analysis.recovery));
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_CheckRecoveryData)->Arg(1'000)->Arg(1'000'000)->Unit(benchmark::kMillisecond);

void BM_CheckAndShowChangeInHead(benchmark::State& state) {
  model::Session session;
  toolkit::HeadlessDesktop desktop;
  FillReadings(session, static_cast<int>(state.range(0)));
  for (auto _ : state) {
    // The order matters: the change in head is computed from the analysis alone, so the check has
    // to come before it, and the grid is cleared before new results are shown.
    checks::ClearCheckGrid(session.check_grid);
    checks::CheckRecoveryData(session.record, session.analysis.recovery);
    checks::ComputeChangeInHead(session.analysis.recovery);
    checks::ShowChangeInHead(session.analysis.recovery, session.check_grid);
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_CheckAndShowChangeInHead)->Arg(1'000)->Arg(1'000'000)->Unit(benchmark::kMillisecond);

}  // namespace
