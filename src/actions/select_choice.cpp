#include "actions/select_choice.h"

#include "model/choice_selection.h"
#include "model/common_fault.h"
#include "model/fault.h"

namespace quenzo::actions {

ActionResult SelectChoice(model::Session& session, toolkit::Desktop& desktop,
                          model::ChoiceKey key, int index) {
  model::Outcome selected;
  try {
    selected = model::SelectChoice(session, desktop, key, index);
  } catch (const model::Fault& fault) {
    const model::Outcome reported = model::ReportFault(desktop, fault);
    return {Ending::kStopped, reported.flag, reported.message};
  }
  if (!selected.shown) return {};
  return {Ending::kCompleted, model::kWarning, selected.message};
}

}  // namespace quenzo::actions
