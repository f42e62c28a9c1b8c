/*
 * Keeps a grid's texts in a table that may be shared, and tells the listener of each change once
 * it is made. Changes in place go through OwnTexts, which first separates a shared table; EmptyTo
 * and TakeTable put a new table in its place instead. Where rows may have gone, the current cell
 * and the selection end are pulled back inside before the listener hears of it. Row numbers are
 * not read from the table but come from a store common to all grids.
 */
#include "toolkit/text_grid.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <mutex>
#include <stdexcept>
#include <vector>

namespace quenzo::toolkit {
namespace {

// Row numbers are written once, in blocks, and never move, so a view of one
// stays valid.
class RowNumberBlocks {
 public:
  // Number 5000 is in block 1, slot 904, so its characters start at 904 * 11 = 9944. The lock
  // covers finding and writing a block; the view is read after it is released, which works because
  // a written block does not change and growing the list moves only the pointers.
  std::string_view Text(int number) {
    const std::lock_guard lock(mutex_);
    const std::size_t block = static_cast<std::size_t>(number) / kBlockSize;
    // Blocks skipped over stay null until a number in them is asked for.
    if (block >= blocks_.size()) blocks_.resize(block + 1);
    if (!blocks_[block]) blocks_[block] = Written(block);
    const Block& written = *blocks_[block];
    const std::size_t slot = static_cast<std::size_t>(number) % kBlockSize;
    return std::string_view(written.chars.data() + slot * kWidth, written.lengths[slot]);
  }

 private:
  static constexpr std::size_t kBlockSize = 4096;
  static constexpr std::size_t kWidth = 11;  // the longest int
  struct Block {
    std::array<char, kBlockSize * kWidth> chars;
    std::array<unsigned char, kBlockSize> lengths;
  };

  static std::unique_ptr<Block> Written(std::size_t block) {
    auto written = std::make_unique<Block>();
    for (std::size_t slot = 0; slot < kBlockSize; ++slot) {
      const long long number = static_cast<long long>(block * kBlockSize + slot);
      char* begin = written->chars.data() + slot * kWidth;
      // to_chars writes no terminating zero, so the length has to be kept beside the characters.
      written->lengths[slot] =
          static_cast<unsigned char>(std::to_chars(begin, begin + kWidth, number).ptr - begin);
    }
    return written;
  }

  std::mutex mutex_;
  std::vector<std::unique_ptr<Block>> blocks_;
};

}  // namespace

std::string_view RowNumberText(int number) {
  static RowNumberBlocks blocks;
  // A negative number would become a huge block index once cast to an unsigned type.
  if (number < 0) throw std::out_of_range("row numbers start at 1");
  return blocks.Text(number);
}

TextGrid::TextGrid(int rows, int columns, int fixed_rows, int fixed_columns, RowNumbers numbers)
    : fixed_rows_(fixed_rows),
      fixed_columns_(fixed_columns),
      numbers_(numbers),
      texts_(std::make_shared<CellTexts>(columns, std::max(rows, fixed_rows))),
      current_{fixed_rows, fixed_columns},
      selection_end_{fixed_rows, fixed_columns} {}

void TextGrid::CheckCell(int row, int column) const {
  if (row < 0 || row >= Rows() || column < 0 || column >= Columns()) {
    throw std::out_of_range("grid cell outside the grid");
  }
}

bool TextGrid::IsRowNumber(int row, int column) const {
  return numbers_ == RowNumbers::kFirstColumn && column == 0 && row >= fixed_rows_;
}

// Call this before any change in place: a table with another holder is copied first, so that the
// holder keeps the texts it had. A table held here alone is changed without a copy.
CellTexts& TextGrid::OwnTexts() {
  if (texts_.use_count() > 1) texts_ = std::make_shared<CellTexts>(*texts_);
  return *texts_;
}

std::string_view TextGrid::Cell(int row, int column) const {
  CheckCell(row, column);
  // With two fixed rows, grid row 2 is the first of the body and shows 2 - 2 + 1 = 1.
  if (IsRowNumber(row, column)) return RowNumberText(row - fixed_rows_ + 1);
  return texts_->Cell(row, column);
}

void TextGrid::SetCell(int row, int column, std::string_view text) {
  SetCells({row, column, row, column}, std::span<const std::string_view>(&text, 1));
}

// Everything is checked before the first write, so a refused call leaves the grid as it was and
// the listener untold. Rows 2 to 3 by columns 1 to 3 make a width of 3 and a height of 2, and need
// exactly six texts.
void TextGrid::SetCells(CellBlock block, std::span<const std::string_view> texts) {
  CheckCell(block.first_row, block.first_column);
  CheckCell(block.last_row, block.last_column);
  const int width = block.last_column - block.first_column + 1;
  const int height = block.last_row - block.first_row + 1;
  // Corners given in reverse are caught here, before the casts could turn a negative size into a
  // large one.
  if (width <= 0 || height <= 0 ||
      texts.size() != static_cast<std::size_t>(width) * static_cast<std::size_t>(height)) {
    throw std::invalid_argument("texts not laid out as the block");
  }
  for (int row = block.first_row; row <= block.last_row; ++row) {
    for (int column = block.first_column; column <= block.last_column; ++column) {
      if (IsRowNumber(row, column)) throw std::invalid_argument("row numbers are not texts");
    }
  }
  OwnTexts().SetBlock(block.first_row, block.first_column, width, texts);
  listener_->CellsChanged(*this, block);
}

void TextGrid::KeepCurrentInside() {
  const int last = Rows() - 1;
  current_.row = std::min(current_.row, last);
  selection_end_.row = std::min(selection_end_.row, last);
}

// Rows come and go at the end, and the fixed rows always stay: going from 10 rows to 7 removes
// three from row 7 on. An unchanged count tells the listener nothing.
void TextGrid::SetRows(int rows) {
  rows = std::max(rows, fixed_rows_);
  const int old_rows = Rows();
  if (rows > old_rows) {
    InsertRows(old_rows, rows - old_rows);
  } else if (rows < old_rows) {
    RemoveRows(rows, old_rows - rows);
  }
}

void TextGrid::InsertRows(int first, int count) {
  // A first row equal to Rows() is allowed and appends.
  if (first < fixed_rows_ || first > Rows() || count < 0) {
    throw std::out_of_range("rows outside the grid");
  }
  if (count == 0) return;
  OwnTexts().InsertRows(first, count);
  listener_->RowsInserted(*this, first, count);
}

void TextGrid::RemoveRows(int first, int count) {
  if (first < fixed_rows_ || count < 0 || first + count > Rows()) {
    throw std::out_of_range("rows outside the grid");
  }
  if (count == 0) return;
  OwnTexts().RemoveRows(first, count);
  KeepCurrentInside();
  listener_->RowsRemoved(*this, first, count);
}

void TextGrid::Rearrange(std::span<const int> order, int body_rows) {
  const int rows = Rows();
  OwnTexts().Rearrange(fixed_rows_, order, body_rows);
  // With the row count unchanged the listener need only take the body's cells anew; otherwise the
  // whole grid is reset.
  if (Rows() == rows) {
    // An empty body would give a block whose last row lies before its first.
    if (body_rows > 0) listener_->CellsChanged(*this, {fixed_rows_, 0, Rows() - 1, Columns() - 1});
    return;
  }
  KeepCurrentInside();
  listener_->GridReset(*this);
}

// A body already empty and of the right size is left alone, which spares the listener a reset.
// Otherwise only the fixed rows are copied into a new table, so a shared table's body is not
// copied just to be emptied.
void TextGrid::EmptyTo(int body_rows) {
  const int rows = fixed_rows_ + std::max(body_rows, 0);
  bool already_empty = Rows() == rows;
  for (int row = fixed_rows_; already_empty && row < rows; ++row) {
    for (int column = 0; column < Columns(); ++column) {
      if (!texts_->Cell(row, column).empty()) {
        already_empty = false;
        break;
      }
    }
  }
  if (already_empty) return;
  CellTexts emptied(Columns(), rows);
  for (int row = 0; row < fixed_rows_; ++row) {
    for (int column = 0; column < Columns(); ++column) emptied.Set(row, column, texts_->Cell(row, column));
  }
  texts_ = std::make_shared<CellTexts>(std::move(emptied));
  KeepCurrentInside();
  listener_->GridReset(*this);
}

// The incoming table may have any number of body rows, but its fixed rows are overwritten with the
// grid's own. Those are read from the old table, so it is replaced only afterwards.
void TextGrid::TakeTable(CellTexts&& table) {
  if (table.Columns() != Columns() || table.Rows() < fixed_rows_) {
    throw std::invalid_argument("table not laid out as the grid's");
  }
  for (int row = 0; row < fixed_rows_; ++row) {
    for (int column = 0; column < Columns(); ++column) table.Set(row, column, texts_->Cell(row, column));
  }
  texts_ = std::make_shared<CellTexts>(std::move(table));
  KeepCurrentInside();
  listener_->GridReset(*this);
}

// Also moves the selection end, so the selection shrinks to this one cell; to extend it, call
// SetSelectionEnd afterwards, which leaves the current cell in place.
void TextGrid::SetCurrent(CellPosition cell) {
  current_ = cell;
  selection_end_ = cell;
  listener_->SelectionChanged(*this);
}

void TextGrid::SetSelectionEnd(CellPosition cell) {
  selection_end_ = cell;
  listener_->SelectionChanged(*this);
}

}  // namespace quenzo::toolkit
