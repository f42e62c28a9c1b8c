/*
 * One text serves as both the outcome's message and its box.
 */
#include "model/common_fault.h"

namespace quenzo::model {

Outcome FaultOutcome(const Fault& fault) {
  std::string text = fault.MessageText();
  return {kError, text, {{MessageKind::kFault, std::move(text)}}};
}

}  // namespace quenzo::model
