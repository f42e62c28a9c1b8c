#include <cmath>
#include <string>

#include <benchmark/benchmark.h>

#include "actions/click_compute_k.h"
#include "actions/select_tab.h"
#include "model/number_text.h"
#include "model/session.h"
#include "support/complete_run.h"
#include "toolkit/headless_desktop.h"

namespace {

using namespace quenzo;

constexpr int kReadings = 1'000'000;

// The worked example's well with a million readings of a recovering level,
// one in ten marked Ignore.
void FillMillionReadings(model::Session& session, toolkit::Desktop& desktop) {
  testing::FillCompleteRun(session, desktop);
  model::ProjectRecord& record = session.record;
  record.readings.SetRows(kReadings + 1);
  for (int row = 1; row <= kReadings; ++row) {
    const double minutes = row * 0.001;
    const std::string time = model::DoubleGeneralText(minutes);
    const std::string level = model::DoubleGeneralText(10 + 2 * std::exp(-1.2 * minutes));
    if (row % 10 == 0) record.ignore_list.push_back(model::ReadingKey(time, level));
    record.readings.SetCell(row, model::kReadingTimeColumn, time);
    record.readings.SetCell(row, model::kReadingLevelColumn, level);
  }
}

struct MillionReadingSession {
  MillionReadingSession() { FillMillionReadings(session, desktop); }
  model::Session session;
  toolkit::HeadlessDesktop desktop;
};

MillionReadingSession& Shared() {
  static MillionReadingSession shared;
  return shared;
}

// Entering the Compute Hydraulic Conductivity panel: both checks, the
// factors, Y and the point-selection grid with the saved marks.
void BM_PrepareMillionReadings(benchmark::State& state) {
  MillionReadingSession& shared = Shared();
  for (auto _ : state) {
    actions::SelectTab(shared.session, shared.desktop, model::Panel::kComputeConductivity);
  }
  if (!shared.session.panel_shown) state.SkipWithError("the panel did not open");
}
BENCHMARK(BM_PrepareMillionReadings)->Unit(benchmark::kMillisecond);

// Compute K/Plot on the prepared panel: fit, K, summary, details and plot.
void BM_ComputeKMillionReadings(benchmark::State& state) {
  MillionReadingSession& shared = Shared();
  actions::SelectTab(shared.session, shared.desktop, model::Panel::kComputeConductivity);
  for (auto _ : state) actions::ClickComputeK(shared.session, shared.desktop);
  if (shared.session.computed_k_label.empty() || !shared.desktop.Messages().empty()) {
    state.SkipWithError("K was not computed cleanly");
  }
}
BENCHMARK(BM_ComputeKMillionReadings)->Unit(benchmark::kMillisecond);

}  // namespace
