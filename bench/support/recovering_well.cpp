/*
 * Builds the synthetic well that benchmarks share: as a session in memory, as a saved project
 * file, or with K already computed. All three go through the same fill, which takes a complete run
 * and replaces its readings with an exponential recovery towards a level of 10.
 */
#include "support/recovering_well.h"

#include <cmath>

#include "actions/click_compute_k.h"
#include "actions/select_tab.h"
#include "files/project_file_writer.h"
#include "model/number_text.h"
#include "model/project_record.h"
#include "support/complete_run.h"
#include "toolkit/headless_desktop.h"

namespace quenzo::bench {

void FillRecoveringWell(model::Session& session, toolkit::Desktop& desktop, int readings) {
  testing::FillCompleteRun(session, desktop);
  model::ProjectRecord& record = session.record;
  record.readings.SetRows(readings + 1);
  for (int row = 1; row <= readings; ++row) {
    // A million readings span 1000 minutes, and the last level is then 10 + 2 * exp(-5), about
    // 10.0135.
    const double minutes = row * 0.001;
    // Slow enough that four million readings still end above the pre-slug level.
    const double level = 10 + 2 * std::exp(-minutes / 200);
    const std::string time = model::DoubleGeneralText(minutes);
    const std::string level_text = model::DoubleGeneralText(level);
    // The key is made from the same texts that go into the cells, so the two agree to the last
    // digit. Row 10 is the first one ignored.
    if (row % 10 == 0) record.ignore_list.push_back(model::ReadingKey(time, level_text));
    record.readings.SetCell(row, model::kReadingTimeColumn, time);
    record.readings.SetCell(row, model::kReadingLevelColumn, level_text);
  }
}

std::string WriteRecoveringWellProject(const std::string& path, int readings) {
  toolkit::HeadlessDesktop desktop;
  model::Session session;
  FillRecoveringWell(session, desktop, readings);
  files::SaveProjectFile(session, path, SaveEverything);
  return desktop.Messages().empty() ? std::string() : desktop.Messages().front().text;
}

ComputedRecoveringWell::ComputedRecoveringWell(int readings) {
  FillRecoveringWell(session, desktop, readings);
  actions::SelectTab(session, desktop, model::Panel::kComputeConductivity);
  actions::ClickComputeK(session, desktop);
}

ComputedRecoveringWell& MillionReadingsComputed() {
  // Callers share this one session, so a change made by one benchmark is seen by the next.
  static ComputedRecoveringWell run(1'000'000);
  return run;
}

}  // namespace quenzo::bench
