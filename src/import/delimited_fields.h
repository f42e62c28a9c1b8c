#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace quenzo::import {

// One line of a delimited text, with its number in the file (from 1).
struct TextLine {
  int number = 0;
  std::string_view text;
};

// The lines of a text, ended by CR LF, a lone CR or a lone LF; a last line
// without a line end counts too. A UTF-8 byte-order mark at the start is no
// part of the first line.
class TextLines {
 public:
  explicit TextLines(std::string_view text);
  // The next line; false at the end of the text.
  bool Next(TextLine& line);

 private:
  std::string_view text_;
  std::size_t position_ = 0;
  int number_ = 0;
};

// Whether a line holds nothing but blanks.
bool IsBlankLine(std::string_view line);

// Cuts a line into its fields at the delimiter, into `fields` (cleared
// first). Blanks around a field are dropped. A field that starts with a
// double quote runs to the closing quote, delimiters inside included, and
// is given without its quotes (a doubled quote inside stays doubled; see
// Unquoted).
void SplitFields(std::string_view line, char delimiter, std::vector<std::string_view>& fields);

// A field's text as the system holds texts, for a header name or a
// message: each doubled quote made one, and UTF-8, the bytes read as
// Windows-1252 (as the project files are) when they are not UTF-8 already.
std::string FieldText(std::string_view field);

// A field's text as FieldText makes it, for a message: at most
// kShownCharacters characters, and "..." after them when there are more,
// read from no more of the field than those need, however long it is.
inline constexpr std::size_t kShownCharacters = 80;
std::string ShownFieldText(std::string_view field);

}  // namespace quenzo::import
