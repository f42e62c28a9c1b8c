#pragma once

#include <string>
#include <string_view>

// Small text operations that every reader of the record's texts shares, so
// that "trimmed" and "without regard to case" mean the same everywhere.
namespace quenzo::model {

// Without leading and trailing blanks (spaces; tabs stay).
std::string_view TrimBlanks(std::string_view text);
std::string Trimmed(std::string_view text);

// ASCII letters upper-cased; every other byte (Windows-1252 accents
// included) unchanged.
std::string UpperCase(std::string_view text);

bool EqualsIgnoringCase(std::string_view a, std::string_view b);
bool ContainsIgnoringCase(std::string_view text, std::string_view part);

}  // namespace quenzo::model
