#pragma once

#include <string>
#include <string_view>

namespace quenzo::files {

// Texts live in memory as UTF-8; the files are Windows-1252 both ways.

// Plain ASCII, the same in both, as most texts are.
bool IsAscii(std::string_view text);

// A character Windows-1252 cannot hold (or a byte that is not UTF-8) becomes
// '?' and sets *unmappable; the flag is left alone otherwise.
std::string Utf8ToWindows1252(std::string_view utf8, bool* unmappable);
// The same of a text taken over: one of plain ASCII, as most are, is given
// back as it is, with no copy made.
std::string TakenToWindows1252(std::string&& utf8, bool* unmappable);

// The five bytes Windows-1252 leaves undefined (81 8D 8F 90 9D) map to the
// C1 control characters of the same number, so every byte reads as something
// and writes back as itself.
std::string Windows1252ToUtf8(std::string_view bytes);

}  // namespace quenzo::files
