/*
 * Turns UTF-16 text into UTF-8, going by the byte-order mark the bytes open with. The mark decides
 * first: a UTF-32 mark ends in a problem, no mark gives nothing, and a UTF-16 mark sets the byte
 * order for the whole loop. Each code point is then put together from one or two units and
 * appended as UTF-8; a broken unit drops the text made so far and returns only a problem with its
 * byte offset.
 */
#include "import/export_encoding.h"

namespace quenzo::import {
namespace {

// The lead byte tells the length and each later byte carries six bits: 0xE9 becomes 0xC3 0xA9.
void AppendUtf8(std::string& text, char32_t code) {
  if (code < 0x80) {
    text += static_cast<char>(code);
  } else if (code < 0x800) {
    text += static_cast<char>(0xC0 | (code >> 6));
    text += static_cast<char>(0x80 | (code & 0x3F));
  } else if (code < 0x10000) {
    text += static_cast<char>(0xE0 | (code >> 12));
    text += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
    text += static_cast<char>(0x80 | (code & 0x3F));
  } else {
    text += static_cast<char>(0xF0 | (code >> 18));
    text += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
    text += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
    text += static_cast<char>(0x80 | (code & 0x3F));
  }
}

}  // namespace

std::optional<DecodedExport> DecodeUtf16Export(std::string_view bytes) {
  // Must come before the UTF-16 test, since the little-endian UTF-32 mark begins with the UTF-16
  // one. The explicit length 4 keeps the zero bytes, at which a plain literal would end.
  if (bytes.starts_with(std::string_view("\xFF\xFE\0\0", 4)) ||
      bytes.starts_with(std::string_view("\0\0\xFE\xFF", 4))) {
    return DecodedExport{.problem =
                             "The export is UTF-32 text, which the import does not read; "
                             "save it as UTF-8 or UTF-16."};
  }
  bool little_endian = false;
  if (bytes.starts_with("\xFF\xFE")) {
    little_endian = true;
  } else if (!bytes.starts_with("\xFE\xFF")) {
    return std::nullopt;
  }
  const std::string_view name = little_endian ? "UTF-16LE" : "UTF-16BE";
  const auto unit_at = [&](std::size_t at) {
    const auto first = static_cast<unsigned char>(bytes[at]);
    const auto second = static_cast<unsigned char>(bytes[at + 1]);
    return static_cast<char32_t>(little_endian ? first | (second << 8) : (first << 8) | second);
  };
  const auto broken = [&](std::size_t at) {
    return DecodedExport{.problem = "The export is " + std::string(name) +
                                    " text with a broken character at byte offset " +
                                    std::to_string(at) + "."};
  };
  DecodedExport decoded;
  // Mostly ASCII: a byte of UTF-8 for each two of UTF-16.
  decoded.text.reserve(bytes.size() / 2);
  std::size_t at = 2;
  for (; at + 1 < bytes.size(); at += 2) {
    char32_t code = unit_at(at);
    if (code >= 0xDC00 && code <= 0xDFFF) return broken(at);
    if (code >= 0xD800 && code <= 0xDBFF) {
      // A pair needs four bytes from `at`; the offset reported is that of its first half.
      if (at + 3 >= bytes.size()) return broken(at);
      const char32_t low = unit_at(at + 2);
      if (low < 0xDC00 || low > 0xDFFF) return broken(at);
      // Each half carries ten bits: 0xD83D 0xDE00 gives 0x10000 + 0xF400 + 0x200 = 0x1F600.
      code = 0x10000 + ((code - 0xD800) << 10) + (low - 0xDC00);
      at += 2;
    }
    AppendUtf8(decoded.text, code);
  }
  // With an odd byte count the loop stops one short of the end, at the byte left over.
  if (at != bytes.size()) return broken(at);
  return decoded;
}

}  // namespace quenzo::import
