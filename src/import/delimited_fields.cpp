#include "import/delimited_fields.h"

#include <algorithm>

#include "files/windows_1252.h"

namespace quenzo::import {
namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

// Without the blanks around it; a tab is the delimiter of some exports and
// is then never inside a field.
std::string_view WithoutBlanks(std::string_view text) {
  while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
  while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
  return text;
}

// Well-formed UTF-8: no stray continuation byte, no overlong form, no
// surrogate, nothing past U+10FFFF.
bool IsUtf8(std::string_view text) {
  for (std::size_t i = 0; i < text.size();) {
    const auto lead = static_cast<unsigned char>(text[i]);
    std::size_t length = 0;
    unsigned int lowest = 0;
    if (lead < 0x80) {
      ++i;
      continue;
    } else if (lead >= 0xC2 && lead <= 0xDF) {
      length = 2, lowest = 0x80;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
      length = 3, lowest = 0x800;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
      length = 4, lowest = 0x10000;
    } else {
      return false;
    }
    if (i + length > text.size()) return false;
    unsigned int code = lead & (0x7F >> length);
    for (std::size_t k = 1; k < length; ++k) {
      const auto next = static_cast<unsigned char>(text[i + k]);
      if ((next & 0xC0) != 0x80) return false;
      code = (code << 6) | (next & 0x3F);
    }
    if (code < lowest || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) return false;
    i += length;
  }
  return true;
}

}  // namespace

TextLines::TextLines(std::string_view text) : text_(text) {
  if (text_.starts_with(kByteOrderMark)) position_ = kByteOrderMark.size();
}

bool TextLines::Next(TextLine& line) {
  if (position_ >= text_.size()) return false;
  const std::size_t start = position_;
  // A plain loop: find_first_of looks each byte up in the set of two.
  std::size_t end = start;
  while (end < text_.size() && text_[end] != '\n' && text_[end] != '\r') ++end;
  position_ = end;
  if (end < text_.size()) {
    ++position_;
    if (text_[end] == '\r' && position_ < text_.size() && text_[position_] == '\n') ++position_;
  }
  line = {++number_, text_.substr(start, end - start)};
  return true;
}

bool IsBlankLine(std::string_view line) { return WithoutBlanks(line).empty(); }

void SplitFields(std::string_view line, char delimiter, std::vector<std::string_view>& fields) {
  fields.clear();
  std::size_t i = 0;
  const std::size_t n = line.size();
  for (;;) {
    while (i < n && line[i] != delimiter && IsBlank(line[i])) ++i;
    if (i < n && line[i] == '"') {
      // The closing quote is the first one that is not doubled.
      std::size_t close = i + 1;
      while (close < n && !(line[close] == '"' && (close + 1 == n || line[close + 1] != '"'))) {
        close += line[close] == '"' ? 2 : 1;
      }
      fields.push_back(line.substr(i + 1, std::min(close, n) - i - 1));
      const std::size_t next = line.find(delimiter, std::min(close, n));
      if (next == std::string_view::npos) return;
      i = next + 1;
      continue;
    }
    const std::size_t next = line.find(delimiter, i);
    if (next == std::string_view::npos) {
      fields.push_back(WithoutBlanks(line.substr(i)));
      return;
    }
    fields.push_back(WithoutBlanks(line.substr(i, next - i)));
    i = next + 1;
  }
}

std::string FieldText(std::string_view field) {
  std::string text;
  text.reserve(field.size());
  for (std::size_t i = 0; i < field.size(); ++i) {
    text += field[i];
    if (field[i] == '"' && i + 1 < field.size() && field[i + 1] == '"') ++i;
  }
  return IsUtf8(text) ? text : files::Windows1252ToUtf8(text);
}

std::string ShownFieldText(std::string_view field) {
  // A character takes at most four bytes of UTF-8 and a doubled quote two:
  // this many bytes hold the characters shown and tell whether more follow.
  constexpr std::size_t kBytesRead = 8 * kShownCharacters + 8;
  const bool cut = field.size() > kBytesRead;
  std::size_t read = std::min(field.size(), kBytesRead);
  // Not inside a UTF-8 sequence, which would make the rest read as Windows-1252.
  while (cut && read > 0 && (static_cast<unsigned char>(field[read]) & 0xC0) == 0x80) --read;
  std::string text = FieldText(field.substr(0, read));
  std::size_t characters = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    // A byte that continues a UTF-8 sequence starts no character.
    if ((static_cast<unsigned char>(text[i]) & 0xC0) == 0x80) continue;
    if (characters++ == kShownCharacters) {
      text.resize(i);
      return text + "...";
    }
  }
  return cut ? text + "..." : text;
}

}  // namespace quenzo::import
