#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace quenzo::files {

// Reads one file sequentially, field by field, over the whole file held in
// memory. The bytes are Windows-1252; every text returned is UTF-8. A line
// ends at CR LF, a lone CR or a lone LF. Reading anything when no character
// is left raises the input-past-end-of-file fault: the file ended inside a
// record.
class FieldReader {
 public:
  explicit FieldReader(std::string bytes);
  // The whole file; a model::Fault when it cannot be opened or read.
  static FieldReader Open(const std::string& path);

  // Skips blanks. A field that starts with a double quote runs to the next
  // lone double quote (a doubled one inside stands for one quote), and
  // everything after it up to and including the next comma or line end is
  // skipped. Any other field runs to the next comma or line end, without
  // trailing blanks, and that comma or line end is consumed.
  std::string ReadTextField();
  // The same field as the file's own bytes, valid until the next read. Names
  // are plain ASCII, so they are compared without making a text of them.
  std::string_view ReadFieldBytes();
  // Skips blanks and line ends, takes the text up to the next blank, comma
  // or line end, then skips blanks and one comma or line end. A text that is
  // not a number raises the type-mismatch fault (the text is consumed).
  double ReadNumberField();
  // The rest of the line without its line end, which is consumed.
  std::string ReadLine();
  bool AtEnd() const { return position_ >= bytes_.size(); }
  // The bytes not read yet, as they are in the file.
  std::string_view Rest() const { return std::string_view(bytes_).substr(position_); }

 private:
  void RequireCharacter() const;
  void SkipBlanks();
  void ConsumeLineEnd();
  // Moves past the next comma or line end, or to the end.
  void SkipToSeparator();

  std::string bytes_;
  std::size_t position_ = 0;
  // A quoted field with doubled quotes, undoubled.
  std::string unquoted_;
};

}  // namespace quenzo::files
