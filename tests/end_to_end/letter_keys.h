#pragma once

#include <QString>

#include <string>

namespace quenzo::end_to_end {

// Gives each letter of `text` that no key of the X server's keyboard
// yields a spare key of its own, for good. xdotool then types it with that
// key like any other letter. Left to itself, xdotool maps a spare key for a
// moment and maps it back right after the key stroke; a busy program that
// reads the keyboard map only after it went back gets a key that yields
// nothing, and the letter is lost. Returns what went wrong, or "".
std::string GiveLettersKeys(const QString& text);

}  // namespace quenzo::end_to_end
