#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace quenzo::toolkit {

// A table of texts in two allocations: one character buffer and, per cell,
// where its text lies in it. A million rows of readings cost their
// characters and eight bytes a cell, not a string each. A changed text that
// no longer fits its place goes to the end of the buffer; the buffer is
// packed again once more than half of it is left-over text.
class CellTexts {
 public:
  explicit CellTexts(int columns, int rows = 0);

  int Rows() const { return rows_; }
  int Columns() const { return columns_; }

  // Valid until the next change of this table.
  std::string_view Cell(int row, int column) const {
    const Span span = spans_[Index(row, column)];
    return std::string_view(chars_.data() + span.start, span.length);
  }
  void Set(int row, int column, std::string_view text);
  // The buffer every text lies in.
  std::string_view Characters() const { return chars_; }

  // Room for so many rows and characters, when a builder can tell.
  void Reserve(std::size_t rows, std::size_t characters);
  // A new empty last row; its index.
  int AppendRow();
  // The rows of `rows`, which has as many columns, after the last row; a
  // table built aside in parts is joined in order by them.
  void AppendRows(CellTexts&& rows);
  // Empty rows from `first` on; the rows there move down.
  void InsertRows(int first, int count);
  void RemoveRows(int first, int count);
  // Keeps the first rows; new rows are empty.
  void Resize(int rows);
  // The rows from `first` on become `rows` rows: row first + i takes the
  // row that stood at first + order[i], and empty rows follow the last of
  // `order`. Rows that `order` leaves out are dropped; it names a row at
  // most once.
  void Rearrange(int first, std::span<const int> order, int rows);

 private:
  struct Span {
    std::uint32_t start = 0;
    std::uint32_t length = 0;
  };

  std::size_t Index(int row, int column) const {
    return static_cast<std::size_t>(row) * static_cast<std::size_t>(columns_) +
           static_cast<std::size_t>(column);
  }
  // Makes room for `length` more characters at the end of the buffer,
  // packing it first when that pays.
  void MakeRoom(std::size_t length);
  void Pack();

  int columns_;
  int rows_;
  std::string chars_;
  std::vector<Span> spans_;       // row-major
  std::size_t unused_chars_ = 0;  // characters no span refers to
};

}  // namespace quenzo::toolkit
