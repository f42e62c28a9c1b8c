/*
 * Stores a list choice in the record, then refreshes the texts that depend on it. The index is
 * tested against the list's bounds before anything is written. Headings and the K label are
 * rewritten first and the TextChanged events follow, so a listener that reads back on the event
 * finds the new text.
 */
#include "model/choice_selection.h"

#include "model/conductivity_display.h"
#include "model/fault.h"
#include "model/grid_headings.h"
#include "model/list_entries.h"
#include "model/units.h"

namespace quenzo::model {
namespace {

// The first and last valid index of each list.
struct IndexRange {
  int first;
  int last;
};

IndexRange RangeOf(ChoiceKey key) {
  switch (key) {
    case ChoiceKey::VERMEASUNITS:
    case ChoiceKey::RADMEASUNITS:
    case ChoiceKey::WATERUNITS:
    case ChoiceKey::KLENGTHUNITS:
      return {0, static_cast<int>(kLengthUnits.size()) - 1};
    case ChoiceKey::TIMEUNITS:
    case ChoiceKey::KTIMEUNITS:
      return {0, static_cast<int>(kTimeUnits.size()) - 1};
    case ChoiceKey::HEADMEASMETHOD:
      return {0, static_cast<int>(kMeasurementMethods.size()) - 1};
    case ChoiceKey::SLUGTESTTYPE:
      return {0, static_cast<int>(kSlugTestTypes.size()) - 1};
    case ChoiceKey::PICSELECT:
      return {1, 2};
  }
  // An empty range: no index is at least 0 and at most -1, so a key without a case accepts nothing
  // but kNoSelection.
  return {0, -1};
}

}  // namespace

Outcome SelectChoice(Session& session, ChoiceKey key, int index) {
  const IndexRange range = RangeOf(key);
  // PICSELECT has no unselected state: -1 then falls outside its range of 1 to 2 and raises the
  // fault.
  const bool no_selection = index == kNoSelection && key != ChoiceKey::PICSELECT;
  if (!no_selection && (index < range.first || index > range.last)) {
    throw Fault(FaultCode::kInvalidArgument);
  }
  session.record.SetChoice(key, index);
  if (key == ChoiceKey::WATERUNITS || key == ChoiceKey::HEADMEASMETHOD) {
    RelabelLevelHeadings(session);
  } else if (key == ChoiceKey::TIMEUNITS) {
    RelabelTimeHeadings(session);
  } else if (key == ChoiceKey::KLENGTHUNITS || key == ChoiceKey::KTIMEUNITS) {
    Outcome shown = ShowComputedK(session);
    // Sent even when the conversion failed; the outcome still carries that fault to the caller.
    session.Events().TextChanged(toolkit::ShownText::kComputedK);
    return shown;
  }
  if (key == ChoiceKey::TIMEUNITS || key == ChoiceKey::WATERUNITS ||
      key == ChoiceKey::HEADMEASMETHOD) {
    session.Events().TextChanged(toolkit::ShownText::kReadingHeadings);
  }
  if (key == ChoiceKey::WATERUNITS || key == ChoiceKey::HEADMEASMETHOD) {
    session.Events().TextChanged(toolkit::ShownText::kPreSlugCaption);
  }
  return {};
}

}  // namespace quenzo::model
