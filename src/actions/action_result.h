#pragma once

#include <string>

namespace quenzo::actions {

// How a user action ended.
enum class Ending {
  kCompleted,  // did what was asked (a warning may have been shown on the way)
  kStopped,    // a problem stopped it; its message has been shown
  kCancelled,  // the user declined a question or a dialog; nothing changed
};

// The ending, with the flag and message where the action has them (flag 0
// fine, 1 error, 2 warning; the message as shown).
struct ActionResult {
  Ending ending = Ending::kCompleted;
  int flag = 0;
  std::string message;
  friend bool operator==(const ActionResult&, const ActionResult&) = default;
};

}  // namespace quenzo::actions
