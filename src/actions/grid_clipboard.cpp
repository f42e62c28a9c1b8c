/*
 * Turns a block of grid cells into text with tabs and line feeds, and such text back into cells,
 * for copy, cut, clear and paste. Each of these actions reads the selection afresh through
 * SelectedBlock. Paste goes from the clipboard text to a row count, then to a column count taken
 * from the first row, and checks the fit before it splits cells or touches the grid. Cells are
 * handed on as views, so the text they point into must live until SetCells has been called.
 */
#include "actions/grid_clipboard.h"

#include <algorithm>
#include <cstdint>
#include <string_view>
#include <vector>

#include "actions/grid_selection.h"
#include "actions/trapped.h"
#include "model/fault.h"

namespace quenzo::actions {
namespace {

using toolkit::CellBlock;

constexpr std::string_view kBlockNotCompatible =
    "Block selected for paste is not compatible with block to be pasted. Try selecting a single "
    "cell or a block size with rows and columns that are integer multiples of the rows and "
    "columns to be pasted.";
constexpr std::string_view kColumnPastGrid =
    "A column to be pasted exceeds the number of columns in the grid.";

// The end of a row of clipboard text, as Copy writes it and as Paste reads
// it once the text's own line ends are made one.
constexpr char kRowEnd = '\n';

// The text with CR LF, LF and a lone CR each made one LF: terminals, editors
// and our own Copy end lines with LF, spreadsheets with CR LF, and older
// programs with CR.
std::string WithLineFeeds(std::string_view text) {
  std::string rows;
  rows.reserve(text.size());
  for (std::size_t at = 0; at < text.size(); ++at) {
    if (text[at] != '\r') {
      rows += text[at];
    } else {
      rows += kRowEnd;
      // The LF of a CR LF is skipped here, otherwise the pair would count as two row ends: a, CR,
      // LF, b, CR becomes a, LF, b, LF.
      if (at + 1 < text.size() && text[at + 1] == '\n') ++at;
    }
  }
  return rows;
}

// How often a block of `size` fills `selected` rows or columns: once for a
// single one, a whole multiple, or 0 when it does not fit.
std::int64_t Repeats(std::int64_t selected, std::int64_t size) {
  // A single selected row or column takes the block at its own size, even a larger one. Otherwise
  // 6 selected with size 3 gives 2, and 5 with size 3 gives 0. Paste calls this only with sizes of
  // at least 1, so the remainder never divides by zero.
  if (selected == 1) return 1;
  if (selected < size || selected % size != 0) return 0;
  return selected / size;
}

std::string_view TrimBlanks(std::string_view text) {
  // Only spaces are trimmed, since tabs and line ends mark cells and rows and must survive.
  const std::size_t first = text.find_first_not_of(' ');
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

// The cells of the text's rows, k to a row; a row with fewer cells leaves
// the rest absent, so the grid keeps its own texts there.
struct PastedBlock {
  std::int64_t rows = 0;
  std::int64_t columns = 0;
  std::vector<std::string_view> cells;  // row-major, rows × columns
  // 1 where the text had a cell, even an empty one, and 0 where its row ended early.
  std::vector<std::uint8_t> present;
};

// Only the first row decides the number of columns.
PastedBlock Measure(std::string_view text, std::int64_t rows) {
  const std::string_view first_row = text.substr(0, text.find(kRowEnd));
  return {rows, std::count(first_row.begin(), first_row.end(), '\t') + 1, {}, {}};
}

void FillCells(std::string_view text, PastedBlock& block) {
  block.cells.assign(static_cast<std::size_t>(block.rows * block.columns), {});
  block.present.assign(block.cells.size(), 0);
  std::size_t at = 0;
  for (std::int64_t row = 0; row < block.rows; ++row) {
    // A row end is always found, because block.rows is the count of row ends in this same text;
    // whatever follows the last one is not read.
    const std::size_t end = text.find(kRowEnd, at);
    std::string_view line = text.substr(at, end - at);
    at = end + 1;
    for (std::int64_t column = 0; column < block.columns; ++column) {
      const std::size_t tab = line.find('\t');
      const std::size_t index = static_cast<std::size_t>(row * block.columns + column);
      block.cells[index] = line.substr(0, tab);
      block.present[index] = 1;
      // A short row stops here with its remaining cells still marked absent; cells beyond
      // block.columns are dropped by the loop's bound.
      if (tab == std::string_view::npos) break;
      line.remove_prefix(tab + 1);
    }
  }
}

ActionResult Refuse(toolkit::Desktop& desktop, std::string_view message) {
  desktop.MessageBox(message, toolkit::Buttons::kOk);
  return {Ending::kStopped, model::kError, std::string(message)};
}

ActionResult Paste(toolkit::TextGrid& grid, toolkit::Desktop& desktop) {
  const std::string clipboard = desktop.ClipboardText();
  const std::string_view trimmed = TrimBlanks(clipboard);
  if (trimmed.empty()) return {};
  const std::string text = WithLineFeeds(trimmed);
  // Rows are counted by their ends, so a last line without one is not pasted.
  const std::int64_t rows = std::count(text.begin(), text.end(), kRowEnd);
  if (rows == 0) return {};
  PastedBlock pasted = Measure(text, rows);

  const CellBlock selection = SelectedBlock(grid);
  const std::int64_t row_repeats = Repeats(selection.last_row - selection.first_row + 1, rows);
  const std::int64_t column_repeats =
      Repeats(selection.last_column - selection.first_column + 1, pasted.columns);
  if (row_repeats == 0 || column_repeats == 0) return Refuse(desktop, kBlockNotCompatible);
  // With 5 columns in the grid, a block 3 wide at column 3 would end at column 5, past the last
  // index 4, and is refused.
  const std::int64_t last_column = selection.first_column + column_repeats * pasted.columns - 1;
  if (last_column > grid.Columns() - 1) return Refuse(desktop, kColumnPastGrid);
  const std::int64_t last_row = selection.first_row + row_repeats * rows - 1;
  // The limit keeps last_row + 1 within int for SetRows below.
  if (last_row > INT32_MAX - 1) throw model::Fault(model::FaultCode::kOutOfMemory);

  FillCells(text, pasted);
  // Growth comes before the texts are gathered, since grid.Cell is asked about target rows that
  // may not exist yet.
  if (last_row > grid.Rows() - 1) grid.SetRows(static_cast<int>(last_row + 1));
  const CellBlock target{selection.first_row, selection.first_column, static_cast<int>(last_row),
                         static_cast<int>(last_column)};
  const std::int64_t width = last_column - selection.first_column + 1;
  std::vector<std::string_view> texts(static_cast<std::size_t>((last_row - target.first_row + 1) * width));
  std::size_t index = 0;
  for (int row = target.first_row; row <= target.last_row; ++row) {
    // The remainder repeats the block: with 2 pasted rows, target rows 4 to 7 take source rows 0,
    // 1, 0, 1.
    const std::int64_t source_row = (row - target.first_row) % rows;
    for (int column = target.first_column; column <= target.last_column; ++column) {
      const std::size_t source = static_cast<std::size_t>(
          source_row * pasted.columns + (column - target.first_column) % pasted.columns);
      texts[index++] = pasted.present[source] ? pasted.cells[source] : grid.Cell(row, column);
    }
  }
  grid.SetCells(target, texts);
  grid.SetCurrent({target.first_row, target.first_column});
  return {};
}

}  // namespace

std::string ClipboardForm(const toolkit::TextGrid& grid, CellBlock block) {
  std::size_t length = 0;
  for (int row = block.first_row; row <= block.last_row; ++row) {
    for (int column = block.first_column; column <= block.last_column; ++column) {
      // One extra byte per cell covers the tab or row end written after it.
      length += grid.Cell(row, column).size() + 1;
    }
  }
  std::string text;
  text.reserve(length);
  for (int row = block.first_row; row <= block.last_row; ++row) {
    for (int column = block.first_column; column <= block.last_column; ++column) {
      text += grid.Cell(row, column);
      text += column == block.last_column ? kRowEnd : '\t';
    }
  }
  return text;
}

void CopySelection(const toolkit::TextGrid& grid, toolkit::Desktop& desktop) {
  desktop.ClearClipboard();
  desktop.SetClipboardText(ClipboardForm(grid, SelectedBlock(grid)));
}

void CutSelection(toolkit::TextGrid& grid, toolkit::Desktop& desktop) {
  // The text is taken before the cells are emptied; the other order would put blanks on the
  // clipboard.
  desktop.SetClipboardText(ClipboardForm(grid, SelectedBlock(grid)));
  ClearSelection(grid);
}

void ClearSelection(toolkit::TextGrid& grid) {
  const CellBlock block = SelectedBlock(grid);
  const std::size_t cells = static_cast<std::size_t>(block.last_row - block.first_row + 1) *
                            static_cast<std::size_t>(block.last_column - block.first_column + 1);
  const std::vector<std::string_view> empty(cells);
  grid.SetCells(block, empty);
  grid.SetCurrent({block.first_row, block.first_column});
}

ActionResult PasteIntoGrid(toolkit::TextGrid& grid, toolkit::Desktop& desktop) {
  // The Fault for too many rows is thrown inside Trapped, before the grid has changed.
  return Trapped(desktop, [&] { return Paste(grid, desktop); });
}

}  // namespace quenzo::actions
