#pragma once

#include <string>

#include "model/flag.h"

namespace quenzo::model {

// The answer of a check or an analysis step: its flag and message.
struct Outcome {
  Flag flag = kFine;
  std::string message;
  // The message is the common fault message of a fault caught inside the
  // step and already shown there; the caller shows no second box.
  bool shown = false;
  friend bool operator==(const Outcome&, const Outcome&) = default;
};

}  // namespace quenzo::model
