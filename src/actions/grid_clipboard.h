#pragma once

#include <string>

#include "actions/action_result.h"
#include "toolkit/desktop.h"
#include "toolkit/text_grid.h"

namespace quenzo::actions {

// The clipboard form of a block: its rows from the top, a tab between the
// cells of a row and a line feed after every row, the last included, so
// that the text is lines in any editor or terminal and spreadsheets take it.
std::string ClipboardForm(const toolkit::TextGrid& grid, toolkit::CellBlock block);

// Copy: empties the clipboard, then puts the selected block on it.
void CopySelection(const toolkit::TextGrid& grid, toolkit::Desktop& desktop);
// Cut: puts the selected block on the clipboard over what it held, then
// ClearSelection. The Delete key does the same.
void CutSelection(toolkit::TextGrid& grid, toolkit::Desktop& desktop);
// ClearSelection: empties every cell of the selected block, in one change,
// and makes its top-left cell current.
void ClearSelection(toolkit::TextGrid& grid);

// PasteIntoGrid: pastes the clipboard text at the selection, repeated to fill
// a selection that is a whole multiple of the pasted block. A row ends with
// CR LF (spreadsheets), LF (editors, terminals, our own Copy) or a lone CR
// alike; the first row's tabs give the number of columns. Text with no row end
// pastes nothing and says nothing. A selection the block does not fit, or a
// block past the last column, is refused with its message and the grid is
// left as it was; a block past the last row grows the grid. One growth and
// one block of cells, whatever the size of the text.
ActionResult PasteIntoGrid(toolkit::TextGrid& grid, toolkit::Desktop& desktop);

}  // namespace quenzo::actions
