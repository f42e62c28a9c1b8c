#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace quenzo::import {

// An export whose byte-order mark says UTF-16 (little- or big-endian), made
// UTF-8, or why it cannot be: a UTF-32 mark, or UTF-16 that is cut short or
// holds a lone surrogate. Nothing for an export of 8-bit text, which is read
// as it is.
struct DecodedExport {
  std::string text;
  std::string problem;
};
std::optional<DecodedExport> DecodeUtf16Export(std::string_view bytes);

}  // namespace quenzo::import
