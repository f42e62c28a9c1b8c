#include "analysis/fit_mark.h"

#include "model/plain_text.h"

namespace quenzo::analysis {

// The grid's marks are nearly always the program's own texts: those are
// known without trimming or folding case.
bool IsUseMark(std::string_view mark) {
  if (mark == kUseMark) return true;
  if (mark == kIgnoreMark) return false;
  return model::EqualsIgnoringCase(model::TrimBlanks(mark), kUseMark);
}

bool IsIgnoreMark(std::string_view mark) {
  if (mark == kIgnoreMark) return true;
  if (mark == kUseMark) return false;
  return model::EqualsIgnoringCase(model::TrimBlanks(mark), kIgnoreMark);
}

}  // namespace quenzo::analysis
