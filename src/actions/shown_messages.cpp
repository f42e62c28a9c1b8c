/*
 * Puts the messages that model steps collect, and faults caught by actions, into OK boxes; the
 * other two functions show their boxes through ShowMessages.
 */
#include "actions/shown_messages.h"

#include "model/common_fault.h"

namespace quenzo::actions {

void ShowMessages(toolkit::Desktop& desktop, const std::vector<model::Message>& messages) {
  for (const model::Message& message : messages) {
    switch (message.kind) {
      case model::MessageKind::kFault:
        // The pointer goes back to normal before the box waits for an answer, and is not set to
        // waiting again afterwards.
        desktop.SetWaitCursor(false);
        desktop.MessageBox(message.text, toolkit::Buttons::kOk);
        break;
    }
  }
}

void ShowOutcome(toolkit::Desktop& desktop, const model::Outcome& outcome, std::string_view title) {
  // The title is used only for the outcome's own message.
  if (outcome.messages.empty()) {
    desktop.MessageBox(outcome.message, toolkit::Buttons::kOk, title);
  } else {
    ShowMessages(desktop, outcome.messages);
  }
}

model::Outcome ReportFault(toolkit::Desktop& desktop, const model::Fault& fault) {
  model::Outcome outcome = model::FaultOutcome(fault);
  ShowMessages(desktop, outcome.messages);
  return outcome;
}

}  // namespace quenzo::actions
