/*
 * Edits grid cells straight from key presses, with the edit buffer holding what was typed. A typed
 * character or a Backspace changes the buffer, and the whole buffer is then written over the cell,
 * which is why the first character replaces the old text. Moving to another cell empties the
 * buffer first, so nothing typed carries over.
 */
#include "actions/grid_typing.h"

namespace quenzo::actions {
namespace {

// A control code is the letter's place in the alphabet: C is 3, V is 22, X is 24.
constexpr char kCopyCode = 3;
constexpr char kBackspace = 8;
constexpr char kTab = 9;
constexpr char kEnter = 13;
constexpr char kPasteCode = 22;
constexpr char kCutCode = 24;
constexpr char kEscape = 27;

// Removes the last character, a whole UTF-8 sequence.
void RemoveLastCharacter(std::string& text) {
  while (!text.empty()) {
    const unsigned char last = static_cast<unsigned char>(text.back());
    text.pop_back();
    // Continuation bytes have the top bits 10 and are popped until the lead byte has gone too: C3
    // A9 takes two passes.
    if ((last & 0xC0) != 0x80) return;
  }
}

void MoveOn(toolkit::TextGrid& grid, EditBuffer& edit_buffer) {
  const toolkit::CellPosition current = grid.Current();
  edit_buffer.clear();
  if (current.column < grid.Columns() - 1) {
    grid.SetCurrent({current.row, current.column + 1});
    return;
  }
  const int next_row = current.row + 1;
  // Inserting at Rows() appends, so that next_row exists when it becomes current.
  if (next_row > grid.Rows() - 1) grid.InsertRows(grid.Rows(), 1);
  grid.SetCurrent({next_row, grid.FixedColumns()});
}

bool InDataCell(const toolkit::TextGrid& grid) {
  const toolkit::CellPosition current = grid.Current();
  return current.row >= grid.FixedRows() && current.column >= grid.FixedColumns();
}

}  // namespace

void KeyPressInGrid(toolkit::TextGrid& grid, EditBuffer& edit_buffer, std::string_view character) {
  const toolkit::CellPosition current = grid.Current();
  if (character.empty() || !InDataCell(grid)) return;
  // A longer UTF-8 sequence becomes zero here and so reaches default, which appends it whole.
  switch (character.size() == 1 ? character.front() : '\0') {
    case kCopyCode:
    case kPasteCode:
    case kCutCode:
    case kEscape:
      return;
    case kBackspace:
      // Going on with an empty buffer would write an empty text over the cell.
      if (edit_buffer.empty()) return;
      RemoveLastCharacter(edit_buffer);
      break;
    case kTab:
    case kEnter:
      MoveOn(grid, edit_buffer);
      return;
    default:
      edit_buffer += character;
  }
  grid.SetCell(current.row, current.column, edit_buffer);
}

void MoveBackInGrid(toolkit::TextGrid& grid, EditBuffer& edit_buffer) {
  if (!InDataCell(grid)) return;
  const toolkit::CellPosition current = grid.Current();
  if (current.column > grid.FixedColumns()) {
    edit_buffer.clear();
    grid.SetCurrent({current.row, current.column - 1});
  } else if (current.row > grid.FixedRows()) {
    edit_buffer.clear();
    grid.SetCurrent({current.row - 1, grid.Columns() - 1});
  }
}

}  // namespace quenzo::actions
