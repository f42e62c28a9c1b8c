#pragma once

#include <optional>
#include <string_view>

namespace quenzo::files {

// A record of `head` exactly, then two quoted fields of plain ASCII with no
// quote inside, a comma between them, and a line end (CR LF, a lone CR or a
// lone LF) or the end of the bytes: the form in which the program writes
// its readings, which make up nearly all of a large file.
struct PlainQuotedPair {
  std::string_view first;
  std::string_view second;
  std::size_t length = 0;  // of the whole record, its line end included
  // The record ends with the bytes, after its second field or after a CR:
  // in a file read in blocks, its line end may go on in the next block.
  bool open_end = false;
};

// The record at the start of `bytes`, or nothing when they do not start
// with one.
std::optional<PlainQuotedPair> ParsePlainQuotedPair(std::string_view bytes, std::string_view head);
// The same for a record of one quoted field after the head, which is then
// `first`.
std::optional<PlainQuotedPair> ParsePlainQuotedField(std::string_view bytes, std::string_view head);

}  // namespace quenzo::files
