#pragma once

#include <string>

namespace quenzo::model {

// The answer of a check or an analysis step: flag 0 fine, 1 an error whose
// message is shown and which stops the operation, 2 a warning for which the
// data are used anyway.
struct Outcome {
  int flag = 0;
  std::string message;
  // The message is the common fault message of a fault caught inside the
  // step and already shown there; the caller shows no second box.
  bool shown = false;
  friend bool operator==(const Outcome&, const Outcome&) = default;
};

inline constexpr int kFine = 0;
inline constexpr int kError = 1;
inline constexpr int kWarning = 2;

}  // namespace quenzo::model
