#pragma once

#include <iterator>
#include <string>
#include <vector>

#include "model/flag.h"
#include "model/message.h"

namespace quenzo::model {

// The answer of a check or an analysis step: its flag and message, and the
// boxes it met on the way, in the order they are due. A step that stops on
// a fault has its common fault message both as its message and among its
// boxes; a message of the data alone is left to the caller, which knows
// whether and under which title to show it.
struct Outcome {
  Flag flag = kFine;
  std::string message;
  std::vector<Message> messages;
  friend bool operator==(const Outcome&, const Outcome&) = default;
};

// The boxes of `step` after those of `outcome`.
inline void TakeMessages(Outcome& outcome, Outcome&& step) {
  outcome.messages.insert(outcome.messages.end(), std::make_move_iterator(step.messages.begin()),
                          std::make_move_iterator(step.messages.end()));
}

// A step of a run that goes on past its boxes: they follow those before,
// and the first step that left any gives the run its flag and message.
inline void NoteStep(Outcome& outcome, Outcome&& step) {
  if (step.messages.empty()) return;
  if (outcome.messages.empty()) {
    outcome.flag = step.flag;
    outcome.message = std::move(step.message);
  }
  TakeMessages(outcome, std::move(step));
}

}  // namespace quenzo::model
