#pragma once

#include <string>
#include <string_view>

// Small text operations that every reader of the record's texts shares, so
// that "trimmed" and "without regard to case" mean the same everywhere.
namespace quenzo::model {

// Without leading and trailing blanks (spaces; tabs stay). Inline: every
// reading's texts pass through it, and most have no blank to take.
inline std::string_view TrimBlanks(std::string_view text) {
  const char* begin = text.data();
  const char* end = begin + text.size();
  while (begin < end && *begin == ' ') ++begin;
  while (end > begin && end[-1] == ' ') --end;
  return std::string_view(begin, static_cast<std::size_t>(end - begin));
}
std::string Trimmed(std::string_view text);

// ASCII letters upper-cased; every other byte (Windows-1252 accents
// included) unchanged.
std::string UpperCase(std::string_view text);

bool EqualsIgnoringCase(std::string_view a, std::string_view b);
bool ContainsIgnoringCase(std::string_view text, std::string_view part);

}  // namespace quenzo::model
