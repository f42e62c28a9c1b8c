/*
 * Guards actions that need results: a caller returns the contained refusal at once and goes on
 * when the optional is empty.
 */
#include "actions/results_required.h"

#include <string>

namespace quenzo::actions {

std::optional<ActionResult> RefuseWithoutResults(const model::Session& session,
                                                 toolkit::Desktop& desktop) {
  // Only kNone refuses.
  if (session.Results() != model::ResultsState::kNone) return std::nullopt;
  desktop.MessageBox(model::kNoResultsYet, toolkit::Buttons::kOk);
  return ActionResult{Ending::kStopped, model::kError, std::string(model::kNoResultsYet)};
}

}  // namespace quenzo::actions
