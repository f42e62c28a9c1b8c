#include "files/plain_quoted_pair.h"

namespace quenzo::files {
namespace {

std::optional<PlainQuotedPair> ParsePlainQuoted(std::string_view bytes, std::string_view head,
                                                bool pair) {
  if (!bytes.starts_with(head)) return std::nullopt;
  const char* const end = bytes.data() + bytes.size();
  const char* p = bytes.data() + head.size();
  const auto quoted = [&](std::string_view& field) {
    if (p == end || *p != '"') return false;
    const char* const start = ++p;
    while (p < end && *p != '"' && static_cast<unsigned char>(*p) < 0x80) ++p;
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
