/*
 * Sets a session back to its starting values in one pass, with text fields going through the
 * record's setter and list choices through SelectChoice. Old points and results are dropped before
 * the first list selection, so its follow-on effects do not meet them. A fault stops the pass
 * where it stands: what was already reset stays reset, and the messages gathered so far are
 * returned.
 */
#include "model/reset_project.h"

#include <algorithm>

#include "model/choice_selection.h"
#include "model/common_fault.h"
#include "model/list_entries.h"
#include "model/units.h"

namespace quenzo::model {
namespace {

bool IsConsultantField(TextKey key) {
  const auto keys = ConsultantKeys();
  return std::find(keys.begin(), keys.end(), key) != keys.end();
}

// The boxes of the list selections' follow-on effects gather in `boxes`,
// also those met before a fault ends the reset.
void ResetInOrder(Session& session, Outcome& boxes) {
  ProjectRecord& record = session.record;
  // Messages go into `boxes` after each selection, so a fault in a later one cannot lose them.
  const auto select = [&](ChoiceKey key, int index) { TakeMessages(boxes, SelectChoice(session, key, index)); };

  toolkit::ChangeListener& events = session.Events();
  session.project_file_path.clear();
  session.path_is_older_input = false;
  session.SetWindowTitle(std::string(kWindowTitle));

  session.analysis.recovery.points.clear();
  session.analysis.recovery.weights.clear();
  // Before the K units are selected, which would show the old K again.
  session.ForgetResults();

  for (TextKey key : SiteIdKeys()) {
    if (!IsConsultantField(key)) record.SetText(key, {});
  }

  session.selected_panel = Panel::kSiteIdentification;
  session.panel_shown = true;
  events.PanelChanged();

  for (TextKey key : WellIdKeys()) {
    // Skipped here and emptied further down, once SLUGTESTTYPE has been selected.
    if (key != TextKey::SLUGVOLUME) record.SetText(key, {});
  }

  for (TextKey key : {TextKey::H, TextKey::LW, TextKey::LE, TextKey::DW, TextKey::DC}) {
    record.SetText(key, {});
  }
  // Starts as a typed zero, unlike the five texts above, which become blank.
  record.SetText(TextKey::DP, "0");
  select(ChoiceKey::VERMEASUNITS, ListIndex(LengthUnit::kFeet));
  select(ChoiceKey::RADMEASUNITS, ListIndex(LengthUnit::kInches));
  select(ChoiceKey::PICSELECT, 1);

  record.readings.EmptyTo(kReadingRowsAfterReset);
  record.readings.SetCurrent({1, 1});
  session.check_grid.Clear();

  select(ChoiceKey::WATERUNITS, ListIndex(LengthUnit::kFeet));
  select(ChoiceKey::TIMEUNITS, ListIndex(TimeUnit::kSeconds));
  select(ChoiceKey::HEADMEASMETHOD, ListIndex(MeasurementMethod::kDepth));
  select(ChoiceKey::SLUGTESTTYPE, ListIndex(SlugTestType::kRisingHead));
  record.SetText(TextKey::PRESLUG, {});
  record.SetText(TextKey::SLUGVOLUME, {});

  session.weight_grid.EmptyTo(1);
  record.ignore_list.clear();
  record.analysis_choices = {};

  select(ChoiceKey::KLENGTHUNITS, ListIndex(LengthUnit::kMetres));
  select(ChoiceKey::KTIMEUNITS, ListIndex(TimeUnit::kDays));


  for (TextKey key : {TextKey::TITLE0, TextKey::TITLE1, TextKey::TITLE2}) record.SetText(key, {});
}

}  // namespace

Outcome ResetProject(Session& session) {
  // Declared outside the try block, so that the messages survive the throw.
  Outcome boxes;
  try {
    ResetInOrder(session, boxes);
  } catch (const Fault& fault) {
    Outcome ended = FaultOutcome(fault);
    // Two messages gathered before the fault come out first and second, ahead of the fault's own.
    ended.messages.insert(ended.messages.begin(), boxes.messages.begin(), boxes.messages.end());
    return ended;
  }
  return boxes;
}

}  // namespace quenzo::model
