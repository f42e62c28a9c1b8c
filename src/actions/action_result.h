#pragma once

#include <string>

namespace quenzo::actions {

// How a user action ended.
enum class Ending {
  kCompleted,  // ran to its end (a message may have been shown on the way)
  kStopped,    // a problem ended it early; its message has been shown
  kCancelled,  // the user declined a question or a dialog; nothing changed
};

// The ending, with the flag and message where the action has them (flag 0
// fine, 1 error, 2 warning). Stopped: flag 1 and the message that stopped
// it. Completed: flag 0, or flag 2 with the first message met on the way (a
// warning, or a fault that ended one step while the action went on); each
// action says which of these it shows.
struct ActionResult {
  Ending ending = Ending::kCompleted;
  int flag = 0;
  std::string message;
  friend bool operator==(const ActionResult&, const ActionResult&) = default;
};

}  // namespace quenzo::actions
