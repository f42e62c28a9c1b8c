/*
 * Applies a list choice to the session through the model and reports how it went: a thrown fault
 * stops the action, while messages left by a choice that went through only complete it.
 */
#include "actions/select_choice.h"

#include "actions/shown_messages.h"
#include "model/choice_selection.h"
#include "model/fault.h"

namespace quenzo::actions {

ActionResult SelectChoice(model::Session& session, toolkit::Desktop& desktop,
                          model::ChoiceKey key, int index) {
  model::Outcome selected;
  try {
    selected = model::SelectChoice(session, key, index);
  } catch (const model::Fault& fault) {
    const model::Outcome reported = ReportFault(desktop, fault);
    return {Ending::kStopped, reported.flag, reported.message};
  }
  ShowMessages(desktop, selected.messages);
  // The messages decide the result here, not the outcome's own flag.
  if (selected.messages.empty()) return {};
  return {Ending::kCompleted, model::kWarning, selected.message};
}

}  // namespace quenzo::actions
