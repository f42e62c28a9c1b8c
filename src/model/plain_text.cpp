/*
 * Compares and converts texts byte by byte through one ASCII-only upper-casing rule, so matching
 * ignores the case of a to z whatever the locale.
 */
#include "model/plain_text.h"

#include <algorithm>

namespace quenzo::model {
namespace {

char UpperAscii(char c) { return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c; }

bool SameIgnoringCase(char a, char b) { return UpperAscii(a) == UpperAscii(b); }

}  // namespace

std::string Trimmed(std::string_view text) { return std::string(TrimBlanks(text)); }

std::string UpperCase(std::string_view text) {
  std::string upper(text);
  for (char& c : upper) c = UpperAscii(c);
  return upper;
}

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
  // Equal sizes also keep b[i] within bounds in the loop below.
  if (a.size() != b.size()) return false;
  // Names in files are mostly written as the program writes them.
  if (a == b) return true;
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (!SameIgnoringCase(a[i], b[i])) return false;
  }
  return true;
}

bool ContainsIgnoringCase(std::string_view text, std::string_view part) {
  // An empty part is found at the start, which gives true for every text but an empty one.
  return std::search(text.begin(), text.end(), part.begin(), part.end(), SameIgnoringCase) !=
         text.end();
}

}  // namespace quenzo::model
