#pragma once

#include <string_view>

namespace quenzo::analysis {

// The marks of the point-selection grid: the program writes these texts and
// reads a mark trimmed and without regard to case.
inline constexpr std::string_view kUseMark = "Use";
inline constexpr std::string_view kIgnoreMark = "Ignore";

bool IsUseMark(std::string_view mark);
bool IsIgnoreMark(std::string_view mark);

}  // namespace quenzo::analysis
