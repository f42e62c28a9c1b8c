#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace quenzo::toolkit {

// A table of texts kept in chunks of rows. A chunk holds one character
// buffer and, per cell, where its text lies in it: a million rows of
// readings cost their characters and eight bytes a cell, not a string each.
//
// A copy of a table shares its chunks, and a change copies only the chunk it
// touches, so texts kept as they were (by a check, say) cost the first edit
// after them one chunk of rows, not the whole table. Inserting or removing
// rows touches the chunks at the place only; chunks that grow past twice
// their size are split, and small ones are merged with a neighbour.
//
// Within a chunk, a changed text that no longer fits its place goes to the
// end of the buffer; the buffer is packed again once more than half of it is
// left-over text.
class CellTexts {
 public:
  explicit CellTexts(int columns, int rows = 0);

  int Rows() const { return rows_; }
  int Columns() const { return columns_; }

  // Valid until the next change of this table.
  std::string_view Cell(int row, int column) const {
    const std::size_t chunk = ChunkOf(row);
    const Chunk& texts = *chunks_[chunk];
    const Span span = texts.spans[static_cast<std::size_t>(row - chunk_starts_[chunk]) *
                                      static_cast<std::size_t>(columns_) +
                                  static_cast<std::size_t>(column)];
    return std::string_view(texts.chars.data() + span.start, span.length);
  }
  void Set(int row, int column, std::string_view text);
  // The cells from (first_row, first_column) on, `width` cells a row, take
  // `texts` row by row; the texts may be this table's own cells.
  void SetBlock(int first_row, int first_column, int width, std::span<const std::string_view> texts);

  // Room for so many rows and characters, when a builder can tell.
  void Reserve(std::size_t rows, std::size_t characters);
  // A new last row, its first cells taking `texts` and the others empty;
  // its index. Each text is stored with one append to the last chunk.
  int AppendRow(std::span<const std::string_view> texts = {});
  // The rows of `rows`, which has as many columns, after the last row; a
  // table built aside in parts is joined in order by them, its chunks taken
  // over as they are.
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

  // Rows of cells, row-major, and the characters their texts lie in.
  struct Chunk {
    std::string chars;
    std::vector<Span> spans;
    std::size_t unused_chars = 0;  // characters no span refers to

    std::size_t Rows(std::size_t columns) const { return spans.size() / columns; }
    // Whether the text lies in this chunk's buffer.
    bool Holds(std::string_view text) const {
      return !text.empty() && text.data() >= chars.data() && text.data() < chars.data() + chars.size();
    }
    void Set(std::size_t cell, std::string_view text);
    // Makes room for `length` more characters at the end of the buffer,
    // packing it first when that pays.
    void MakeRoom(std::size_t length);
    // The same cells with no left-over text.
    Chunk Packed() const;
    void EraseRows(std::size_t first, std::size_t end, std::size_t columns);
    // Copies the texts of `spans` from `from` to `to`, from `to`'s
    // character `next` on, and moves the spans onto the copies; the
    // character after the last copy.
    static std::size_t CopyTexts(std::span<Span> spans, const char* from, char* to, std::size_t next);
  };
  class ChunkWriter;

  // A chunk's usual number of rows. Chunks are split beyond twice as many,
  // and every chunk but the last keeps at least a block's rows.
  static constexpr int kChunkRows = 1 << 14;
  static constexpr int kBlockShift = 12;
  static constexpr int kBlockRows = 1 << kBlockShift;

  // The chunk that holds `row`: the one that holds the first row of the
  // row's block, or one of the few after it.
  std::size_t ChunkOf(int row) const {
    std::size_t chunk = chunk_of_block_[static_cast<std::size_t>(row) >> kBlockShift];
    while (row >= chunk_starts_[chunk + 1]) ++chunk;
    return chunk;
  }
  // The chunk, no longer shared with any copy of this table.
  Chunk& OwnChunk(std::size_t chunk);
  // A new empty last chunk for appended rows.
  void StartChunk();
  // Room in a chunk for the rows that Reserve was told of, as many as it
  // takes, and for `characters` more.
  void ReserveIn(Chunk& chunk, std::size_t characters) const;
  // The chunks [first, last) written again as balanced chunks.
  void Rewrite(std::size_t first, std::size_t last);
  // The rows of chunk `chunk` moved to the end of the chunk before it.
  void MoveIntoPrevious(std::size_t chunk);
  // Splits, merges and drops chunks until each has a fitting size, then
  // finds the rows again.
  void Rebalance();
  void Reindex();
  // Whether any of the texts may lie in a buffer of this table.
  bool HoldsAnyOf(std::span<const std::string_view> texts) const;
  // Copies of texts taken from this table's own cells.
  struct DetachedTexts {
    std::string chars;
    std::vector<std::string_view> texts;
  };
  // The texts, or, when they may be this table's own, their copies in
  // `copies`: storing one text may move the buffer the others point into.
  std::span<const std::string_view> Detached(std::span<const std::string_view> texts,
                                             DetachedTexts& copies) const;

  int columns_;
  int rows_ = 0;
  std::vector<std::shared_ptr<Chunk>> chunks_;
  std::vector<int> chunk_starts_;  // each chunk's first row, then Rows()
  std::vector<std::uint32_t> chunk_of_block_;  // per block of rows
  std::size_t reserved_rows_ = 0;
  std::size_t reserved_characters_ = 0;
};

}  // namespace quenzo::toolkit
