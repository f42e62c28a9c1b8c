#include "analysis/fit_mark.h"

#include "model/plain_text.h"

namespace quenzo::analysis {

bool IsUseMark(std::string_view mark) {
  return model::EqualsIgnoringCase(model::TrimBlanks(mark), kUseMark);
}

bool IsIgnoreMark(std::string_view mark) {
  return model::EqualsIgnoringCase(model::TrimBlanks(mark), kIgnoreMark);
}

}  // namespace quenzo::analysis
