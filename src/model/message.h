#pragma once

#include <string>

namespace quenzo::model {

// What kind of box a message is shown in.
enum class MessageKind {
  // The common fault message of a run-time fault: the normal pointer comes
  // back and an OK box with the application's title shows the fault's
  // number and description.
  kFault,
};

// A box the user must see, left by a step for the action that ran it.
struct Message {
  MessageKind kind = MessageKind::kFault;
  std::string text;
  friend bool operator==(const Message&, const Message&) = default;
};

}  // namespace quenzo::model
