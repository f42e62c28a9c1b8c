#pragma once

#include <cstdint>

namespace quenzo::files {

// The bytes of a word that are a quote or beyond ASCII, each marked by its
// high bit; zero when there is none. These are the bytes that a quoted field
// of the project file cannot hold as they are. A byte of word ^ '"'... is
// zero where the word holds a quote, and (x - 1) & ~x marks a zero byte of
// x. A borrow can mark bytes above a real find but never below one, so the
// lowest mark is exact: on a little-endian machine std::countr_zero(marks)
// / 8 is the place of the first such byte.
template <typename Word>
constexpr Word QuoteOrHighBytes(Word word) {
  constexpr Word kOnes = static_cast<Word>(~Word{0} / 0xFF);
  constexpr Word kHighBits = static_cast<Word>(kOnes * 0x80);
  const Word quotes = static_cast<Word>(word ^ static_cast<Word>(kOnes * '"'));
  return static_cast<Word>(
      ((static_cast<Word>(quotes - kOnes) & static_cast<Word>(~quotes)) | word) & kHighBits);
}

}  // namespace quenzo::files
