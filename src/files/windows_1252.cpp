/*
 * Converts text between UTF-8 in memory and Windows-1252 bytes. Both directions copy the leading
 * ASCII run whole and convert only what follows it, one character at a time. One table serves both
 * ways: it is indexed by byte when reading and searched by code point when writing, so a byte that
 * was read is written back as itself. The variant that takes its string over checks for plain
 * ASCII first and converts only when that fails.
 */
#include "files/windows_1252.h"

#include <array>
#include <cstdint>
#include <cstring>
#include <utility>

namespace quenzo::files {
namespace {

// Code points of the bytes 0x80..0x9F; the undefined ones stand for themselves.
constexpr std::array<char32_t, 32> kHighControls = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

// Texts are mostly ASCII, which is the same in both: the part up to the
// first other byte is copied whole.
std::size_t AsciiPrefixLength(std::string_view text) {
  std::size_t i = 0;
  while (i < text.size() && static_cast<unsigned char>(text[i]) < 0x80) ++i;
  return i;
}

// Outside 0x80..0x9F a byte and its code point have the same number; inside, the table is searched
// and the index gives the byte. U+20AC is entry 0 and so becomes 0x80. A result of -1 means that
// no byte stands for the character.
int ByteFor(char32_t code_point) {
  if (code_point < 0x80 || (code_point >= 0xA0 && code_point <= 0xFF)) {
    return static_cast<int>(code_point);
  }
  for (std::size_t i = 0; i < kHighControls.size(); ++i) {
    if (kHighControls[i] == code_point) return static_cast<int>(0x80 + i);
  }
  return -1;
}

// There is no four-byte form here, so code points must stay below 0x10000, as the table's entries
// and the bytes 0xA0..0xFF do. U+20AC is written as E2 82 AC.
void AppendUtf8(std::string& out, char32_t code_point) {
  if (code_point < 0x80) {
    out.push_back(static_cast<char>(code_point));
  } else if (code_point < 0x800) {
    out.push_back(static_cast<char>(0xC0 | (code_point >> 6)));
    out.push_back(static_cast<char>(0x80 | (code_point & 0x3F)));
  } else {
    out.push_back(static_cast<char>(0xE0 | (code_point >> 12)));
    out.push_back(static_cast<char>(0x80 | ((code_point >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (code_point & 0x3F)));
  }
}

// Decodes one UTF-8 sequence at text[i], advancing i; returns -1 for a
// malformed one (a stray, overlong or cut-short sequence, or a surrogate).
long DecodeUtf8(std::string_view text, std::size_t& i) {
  auto lead = static_cast<unsigned char>(text[i++]);
  if (lead < 0x80) return lead;
  int length = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 0;
  if (length == 0 || lead > 0xF4) return -1;
  // Keeps the payload bits of the lead byte: the mask is 0x1F for two bytes, 0x0F for three and
  // 0x07 for four.
  long code_point = lead & (0x3F >> (length - 1));
  for (int k = 1; k < length; ++k) {
    if (i >= text.size()) return -1;
    auto next = static_cast<unsigned char>(text[i]);
    // The offending byte is not consumed, so the caller decodes it afresh: E2 followed by 41 gives
    // one '?' and then 'A'.
    if ((next & 0xC0) != 0x80) return -1;
    code_point = (code_point << 6) | (next & 0x3F);
    ++i;
  }
  // Indexed by length, the smallest code point that needs so many bytes. C0 80 decodes to 0, below
  // 0x80, and is refused as overlong.
  static constexpr long kSmallest[] = {0, 0, 0x80, 0x800, 0x10000};
  if (code_point < kSmallest[length] || code_point > 0x10FFFF ||
      (code_point >= 0xD800 && code_point <= 0xDFFF)) {
    return -1;
  }
  return code_point;
}

}  // namespace

bool IsAscii(std::string_view text) {
  // Thirty-two bytes a step, in four words: a block of table lines costs
  // about one step for every 32 bytes.
  constexpr std::uint64_t kHighBits = 0x8080808080808080u;
  std::array<std::uint64_t, 4> words{};
  std::size_t i = 0;
  for (; i + sizeof words <= text.size(); i += sizeof words) {
    std::array<std::uint64_t, 4> step;
    std::memcpy(step.data(), text.data() + i, sizeof step);
    for (std::size_t w = 0; w < words.size(); ++w) words[w] |= step[w];
  }
  std::uint64_t high = words[0] | words[1] | words[2] | words[3];
  // The leftover bytes all fall into the lowest byte of the word, where the mask still tests their
  // top bit.
  for (; i < text.size(); ++i) high |= static_cast<unsigned char>(text[i]);
  return (high & kHighBits) == 0;
}

std::string Utf8ToWindows1252(std::string_view utf8, bool* unmappable) {
  std::size_t i = AsciiPrefixLength(utf8);
  std::string out(utf8.substr(0, i));
  if (i == utf8.size()) return out;
  // A character takes at least one byte of input and gives exactly one of output, so this is
  // always enough.
  out.reserve(utf8.size());
  while (i < utf8.size()) {
    auto byte = static_cast<unsigned char>(utf8[i]);
    if (byte < 0x80) {
      out.push_back(static_cast<char>(byte));
      ++i;
      continue;
    }
    long code_point = DecodeUtf8(utf8, i);
    int mapped = code_point < 0 ? -1 : ByteFor(static_cast<char32_t>(code_point));
    if (mapped < 0) {
      out.push_back('?');
      if (unmappable != nullptr) *unmappable = true;
    } else {
      out.push_back(static_cast<char>(mapped));
    }
  }
  return out;
}

std::string TakenToWindows1252(std::string&& utf8, bool* unmappable) {
  if (IsAscii(utf8)) return std::move(utf8);
  return Utf8ToWindows1252(std::string_view(utf8), unmappable);
}

std::string Windows1252ToUtf8(std::string_view bytes) {
  const std::size_t ascii = AsciiPrefixLength(bytes);
  std::string out(bytes.substr(0, ascii));
  if (ascii == bytes.size()) return out;
  // An estimate only: a table entry can take three bytes, and the string then grows by itself.
  out.reserve(bytes.size() + bytes.size() / 2);
  for (char c : bytes.substr(ascii)) {
    auto byte = static_cast<unsigned char>(c);
    if (byte < 0x80) {
      out.push_back(c);
    } else if (byte < 0xA0) {
      AppendUtf8(out, kHighControls[byte - 0x80]);
    } else {
      AppendUtf8(out, byte);
    }
  }
  return out;
}

}  // namespace quenzo::files
