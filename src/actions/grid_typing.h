#pragma once

#include <string>
#include <string_view>

#include "toolkit/text_grid.h"

namespace quenzo::actions {

// EditBuffer: what has been typed into the current cell since it became
// current. The window empties it when the grid takes the focus, when the
// current cell moves and on the Delete key.
using EditBuffer = std::string;

// A key pressed in a grid with no edit box, given as the character it
// types (one character, UTF-8) or its control code. Only a data cell takes
// keys. The first character typed in a cell replaces its text and the next
// extend it; Backspace takes back the last one typed (and leaves the text
// alone when nothing was typed yet); Escape and the clipboard's control
// codes do nothing here. Tab and Enter move on: to the next column, or from
// the last column to the first of the next row, appending a row at the end
// of the grid when there is none. Nothing typed is refused.
void KeyPressInGrid(toolkit::TextGrid& grid, EditBuffer& edit_buffer, std::string_view character);

// Shift+Tab: back one cell, from the first data column to the last column of
// the row above; the first data cell stays where it is. As with Tab, the
// cell left keeps its text and typing starts afresh in the new one.
void MoveBackInGrid(toolkit::TextGrid& grid, EditBuffer& edit_buffer);

}  // namespace quenzo::actions
