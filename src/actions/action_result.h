#pragma once

#include <string>

#include "model/flag.h"

namespace quenzo::actions {

// How a user action ended.
enum class Ending {
  kCompleted,  // ran to its end (a message may have been shown on the way)
  kStopped,    // a problem ended it early; its message has been shown
  kCancelled,  // the user declined a question or a dialog; nothing changed
};

// The ending, with the flag and message where the action has them. Stopped:
// an error and the message that stopped it. Completed: fine, or a warning
// with the first message met on the way (a warning, or a fault that ended one
// step while the action went on); each action says which of these it shows.
struct ActionResult {
  Ending ending = Ending::kCompleted;
  model::Flag flag = model::kFine;
  std::string message;
  friend bool operator==(const ActionResult&, const ActionResult&) = default;
};

}  // namespace quenzo::actions
