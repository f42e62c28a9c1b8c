#pragma once

#include <string>

#include "actions/shown_messages.h"
#include "analysis/analysis_run.h"
#include "files/project_file_writer.h"
#include "model/outcome.h"
#include "model/session.h"
#include "toolkit/desktop.h"

namespace quenzo::testing {

// A step's outcome after its boxes are shown on the desktop, as the action
// that runs the step shows them.
inline model::Outcome Shown(toolkit::Desktop& desktop, model::Outcome outcome) {
  actions::ShowMessages(desktop, outcome.messages);
  return outcome;
}
inline analysis::Preparation Shown(toolkit::Desktop& desktop, analysis::Preparation preparation) {
  actions::ShowMessages(desktop, preparation.outcome.messages);
  return preparation;
}

// The project saved to the path, its question asked on the desktop and its
// boxes shown there.
inline files::SaveOutcome SavedAsking(toolkit::Desktop& desktop, model::Session& session,
                                      const std::string& path) {
  files::SaveOutcome saved = files::SaveProjectFile(session, path, [&](std::string_view question) {
    return desktop.MessageBox(question, toolkit::Buttons::kOkCancel) == toolkit::Answer::kOk;
  });
  actions::ShowMessages(desktop, saved.outcome.messages);
  return saved;
}

// The common fault message of a step that stopped on it, with its box.
inline model::Outcome FaultShown(model::Flag flag, const std::string& text) {
  return {flag, text, {{model::MessageKind::kFault, text}}};
}

}  // namespace quenzo::testing
