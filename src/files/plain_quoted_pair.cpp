#include "files/plain_quoted_pair.h"

#include <bit>
#include <cstdint>
#include <cstring>

#include "files/plain_bytes.h"

namespace quenzo::files {
namespace {

// The first quote or byte of 0x80 and above from `p` on, or `end`. A field
// is looked at eight bytes at a time: a reading's text takes two or three
// looks instead of a compare of every byte.
const char* PlainFieldEnd(const char* p, const char* const end) {
  if constexpr (std::endian::native == std::endian::little) {
    for (; end - p >= 8; p += 8) {
      std::uint64_t word;
      std::memcpy(&word, p, sizeof word);
      const std::uint64_t found = QuoteOrHighBytes(word);
      if (found != 0) return p + std::countr_zero(found) / 8;
    }
  }
  while (p < end && *p != '"' && static_cast<unsigned char>(*p) < 0x80) ++p;
  return p;
}

std::optional<PlainQuotedPair> ParsePlainQuoted(std::string_view bytes, std::string_view head,
                                                bool pair) {
  if (!bytes.starts_with(head)) return std::nullopt;
  const char* const end = bytes.data() + bytes.size();
  const char* p = bytes.data() + head.size();
  const auto quoted = [&](std::string_view& field) {
    if (p == end || *p != '"') return false;
    const char* const start = ++p;
    p = PlainFieldEnd(p, end);
    if (p == end || *p != '"') return false;
    field = {start, static_cast<std::size_t>(p - start)};
    ++p;
    return true;
  };
  PlainQuotedPair record;
  if (!quoted(record.first)) return std::nullopt;
  if (pair && (p == end || *p++ != ',' || !quoted(record.second))) return std::nullopt;
  record.open_end = p == end;
  if (p < end) {
    if (*p != '\r' && *p != '\n') return std::nullopt;
    if (*p++ == '\r') {
      record.open_end = p == end;
      if (p < end && *p == '\n') ++p;
    }
  }
  record.length = static_cast<std::size_t>(p - bytes.data());
  return record;
}

}  // namespace

std::optional<PlainQuotedPair> ParsePlainQuotedPair(std::string_view bytes, std::string_view head) {
  return ParsePlainQuoted(bytes, head, true);
}

std::optional<PlainQuotedPair> ParsePlainQuotedField(std::string_view bytes,
                                                     std::string_view head) {
  return ParsePlainQuoted(bytes, head, false);
}

}  // namespace quenzo::files
