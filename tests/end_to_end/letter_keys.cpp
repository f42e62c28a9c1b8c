#include "letter_keys.h"

#include <QList>

// After Qt: Xlib defines words that Qt uses as names.
#include <X11/Xlib.h>

#include <algorithm>
#include <memory>
#include <vector>

namespace quenzo::end_to_end {
namespace {

bool IsSpare(Display* display, int code) {
  int per_code = 0;
  KeySym* symbols = XGetKeyboardMapping(display, static_cast<KeyCode>(code), 1, &per_code);
  bool spare = true;
  for (int i = 0; i < per_code; ++i) spare = spare && symbols[i] == NoSymbol;
  XFree(symbols);
  return spare;
}

}  // namespace

std::string GiveLettersKeys(const QString& text) {
  const std::unique_ptr<Display, int (*)(Display*)> display(XOpenDisplay(nullptr), XCloseDisplay);
  if (display == nullptr) return "no X server";
  int first_code = 0;
  int last_code = 0;
  XDisplayKeycodes(display.get(), &first_code, &last_code);
  int code = first_code;
  // Xlib learns of the keys given here only later: a letter met again is
  // known from this list.
  std::vector<KeySym> given;
  for (const uint letter : text.toUcs4()) {
    // Latin-1 letters have keysyms of their own number, the others those of
    // the Unicode block.
    const KeySym symbol = letter < 0x100 ? letter : 0x01000000 | letter;
    if (letter < 0x80 || XKeysymToKeycode(display.get(), symbol) != 0 ||
        std::find(given.begin(), given.end(), symbol) != given.end()) {
      continue;
    }
    while (code <= last_code && !IsSpare(display.get(), code)) ++code;
    if (code > last_code) return "no spare key left for a letter";
    // The letter with and without shift, so that no modifier changes it.
    KeySym both[2] = {symbol, symbol};
    XChangeKeyboardMapping(display.get(), code, 2, both, 1);
    XSync(display.get(), False);
    given.push_back(symbol);
  }
  return {};
}

}  // namespace quenzo::end_to_end
