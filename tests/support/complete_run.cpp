/*
 * Puts a session into a known state for tests by writing its record directly and making its
 * choices through the model. FillCompleteRun resets the session, enters texts and choices, then
 * hands its three readings to SetReadings. Messages from the reset and the choices go through
 * Shown to the desktop. Both grid fillers empty the grid before they write, so no earlier reading
 * survives.
 */
#include "support/complete_run.h"

#include <algorithm>
#include <string>

#include "model/choice_selection.h"
#include "model/list_entries.h"
#include "model/reset_project.h"
#include "model/units.h"
#include "support/shown_boxes.h"

namespace quenzo::testing {

using model::ChoiceKey;
using model::TextKey;

void SetReadings(model::Session& session,
                 std::initializer_list<std::pair<const char*, const char*>> rows) {
  auto& grid = session.record.readings;
  // The grid gets no fewer rows than after a reset: three readings still leave
  // kReadingRowsAfterReset rows, while a longer list gets exactly its own length.
  grid.EmptyTo(std::max<int>(model::kReadingRowsAfterReset, static_cast<int>(rows.size())));
  int row = 1;
  for (const auto& [time, level] : rows) {
    grid.SetCell(row, model::kReadingTimeColumn, time);
    grid.SetCell(row, model::kReadingLevelColumn, level);
    ++row;
  }
}

void SetLongReadings(model::Session& session, int count) {
  auto& grid = session.record.readings;
  grid.EmptyTo(count);
  for (int row = 1; row <= count; ++row) {
    grid.SetCell(row, model::kReadingTimeColumn, std::to_string(row));
    // Row 1 gets level 3999 and row 3999 gets 1; from row 4000 on the level is no longer positive.
    grid.SetCell(row, model::kReadingLevelColumn, std::to_string(4000 - row));
  }
}

void FillCompleteRun(model::Session& session, toolkit::Desktop& desktop) {
  quenzo::testing::Shown(desktop, model::ResetProject(session));
  auto& record = session.record;
  record.Text(TextKey::H) = "20";
  record.Text(TextKey::LW) = "10";
  record.Text(TextKey::LE) = "5";
  record.Text(TextKey::DW) = "8";
  record.Text(TextKey::DC) = "2";
  record.Text(TextKey::DP) = "0";
  quenzo::testing::Shown(desktop, model::SelectChoice(session, ChoiceKey::VERMEASUNITS,
                      model::ListIndex(model::LengthUnit::kFeet)));
  quenzo::testing::Shown(desktop, model::SelectChoice(session, ChoiceKey::RADMEASUNITS,
                      model::ListIndex(model::LengthUnit::kInches)));
  quenzo::testing::Shown(desktop, model::SelectChoice(session, ChoiceKey::HEADMEASMETHOD,
                      model::ListIndex(model::MeasurementMethod::kDepth)));
  quenzo::testing::Shown(desktop, model::SelectChoice(session, ChoiceKey::SLUGTESTTYPE,
                      model::ListIndex(model::SlugTestType::kRisingHead)));
  record.Text(TextKey::PRESLUG) = "10";
  quenzo::testing::Shown(desktop, model::SelectChoice(session, ChoiceKey::WATERUNITS,
                      model::ListIndex(model::LengthUnit::kFeet)));
  quenzo::testing::Shown(desktop, model::SelectChoice(session, ChoiceKey::TIMEUNITS,
                      model::ListIndex(model::TimeUnit::kMinutes)));
  // The depths fall from 12 towards the pre-slug 10 without reaching it, as in a rising head test.
  SetReadings(session, {{"0.5", "12"}, {"1", "11"}, {"1.5", "10.5"}});
}

}  // namespace quenzo::testing
