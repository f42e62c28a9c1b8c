/*
 * Stores the texts of a table's cells in chunks of consecutive rows, each with one character
 * buffer and one span of start and length per cell, row by row. Chunks may be shared between
 * tables, so a chunk is copied by OwnChunk before it is changed in place. Changes to the rows edit
 * chunks or build new ones through ChunkWriter, then Rebalance evens out the sizes and Reindex
 * rebuilds chunk_starts_ and chunk_of_block_; AppendRow keeps these two up to date itself. Texts
 * passed in may point into the table's own buffers and are copied first where a change could
 * disturb them.
 */
#include "toolkit/cell_texts.h"

#include <algorithm>
#include <cstring>
#include <functional>
#include <limits>
#include <new>
#include <stdexcept>
#include <utility>

namespace quenzo::toolkit {
namespace {

// Below this the left-over text is not worth a pass.
constexpr std::size_t kSmallestPack = 4096;
constexpr std::size_t kLargestBuffer = std::numeric_limits<std::uint32_t>::max();

}  // namespace

// Lays rows, copied from chunks or empty, into new chunks of even size: as
// many chunks of at most kChunkRows rows as the rows need. Each chunk's
// buffer is sized to its texts before they are copied.
class CellTexts::ChunkWriter {
 public:
  // The chunk sizes are worked out from rows beforehand, so the caller must add exactly that many.
  // At least one chunk is counted, which keeps NextChunkRows from dividing by zero when there are
  // no rows.
  ChunkWriter(int columns, std::size_t rows)
      : columns_(static_cast<std::size_t>(columns)),
        rows_(rows),
        chunks_(std::max<std::size_t>(1, (rows + kChunkRows - 1) / kChunkRows)) {
    pending_.reserve(std::min(rows, static_cast<std::size_t>(kChunkRows)));
    written_.reserve(chunks_);
    chunk_rows_ = NextChunkRows();
  }

  // Only the pointer is noted here and the texts are read in a later Flush, so the source chunk
  // must stay alive and unchanged until Finish has returned.
  void AddRow(const Chunk* from, std::size_t row) {
    pending_.push_back({from, row});
    if (pending_.size() == chunk_rows_) Flush();
  }
  void AddRows(const Chunk& from, std::size_t first, std::size_t end) {
    for (std::size_t row = first; row < end; ++row) AddRow(&from, row);
  }
  void AddEmptyRows(std::size_t count) {
    for (std::size_t row = 0; row < count; ++row) AddRow(nullptr, 0);
  }

  // When all the announced rows have come, the last Flush has already run in AddRow, and nothing
  // is pending here.
  std::vector<std::shared_ptr<Chunk>> Finish() {
    if (!pending_.empty()) Flush();
    return std::move(written_);
  }

 private:
  struct Source {
    const Chunk* chunk;  // none for an empty row
    std::size_t row;
  };

  // The first rows_ % chunks_ chunks take one row more. If kChunkRows were 100, 250 rows would
  // make 3 chunks of 84, 83 and 83 rows.
  std::size_t NextChunkRows() const { return rows_ / chunks_ + (written_.size() < rows_ % chunks_ ? 1 : 0); }

  void Flush() {
    // The rows' spans are gathered first: their lengths size the buffer,
    // and the copy then reads them from here rather than from all over the
    // table. Rows in sorted order lie all over the table, so each row's
    // spans, and in the copy its texts, are asked for a few rows ahead of
    // their use: the memory then fetches many at a time.
    constexpr std::size_t kAhead = 16;
    std::vector<Span> spans;
    spans.reserve(pending_.size() * columns_);
    std::size_t characters = 0;
    for (std::size_t index = 0; index < pending_.size(); ++index) {
      if (index + kAhead < pending_.size()) {
        const Source& ahead = pending_[index + kAhead];
        if (ahead.chunk != nullptr) __builtin_prefetch(ahead.chunk->spans.data() + ahead.row * columns_);
      }
      const Source& source = pending_[index];
      if (source.chunk == nullptr) {
        // Default spans stand for empty cells and need no characters.
        spans.resize(spans.size() + columns_);
        continue;
      }
      const Span* row = source.chunk->spans.data() + source.row * columns_;
      for (std::size_t column = 0; column < columns_; ++column) characters += row[column].length;
      // The copied spans still hold places in the source's buffer; CopyTexts turns them into
      // places in the new one.
      spans.insert(spans.end(), row, row + columns_);
    }
    auto chunk = std::make_shared<Chunk>();
    chunk->chars.resize(characters);
    char* const chars = chunk->chars.data();
    std::size_t next = 0;
    for (std::size_t index = 0; index < pending_.size(); ++index) {
      if (index + kAhead < pending_.size() && pending_[index + kAhead].chunk != nullptr) {
        // The row ahead has not been through CopyTexts yet, so the start of its first text that is
        // not empty is still a place in its source buffer.
        const Span* ahead = &spans[(index + kAhead) * columns_];
        const Span* first_text = std::find_if(ahead, ahead + columns_, [](Span span) { return span.length != 0; });
        if (first_text != ahead + columns_) {
          __builtin_prefetch(pending_[index + kAhead].chunk->chars.data() + first_text->start);
        }
      }
      const Chunk* from = pending_[index].chunk;
      if (from == nullptr) continue;
      next = Chunk::CopyTexts(std::span(spans).subspan(index * columns_, columns_), from->chars.data(), chars, next);
    }
    chunk->spans = std::move(spans);
    written_.push_back(std::move(chunk));
    pending_.clear();
    // The size depends on how many chunks are written, so it is taken after the push.
    chunk_rows_ = NextChunkRows();
  }

  std::size_t columns_;
  std::size_t rows_;
  std::size_t chunks_;
  std::size_t chunk_rows_;  // of the chunk being gathered
  std::vector<Source> pending_;
  std::vector<std::shared_ptr<Chunk>> written_;
};

// A text no longer than the present one is written over it; a longer one goes to the end of the
// buffer, and its old place counts as unused. Putting "xy" over "abcdef" leaves 4 characters
// unused. Putting "abcdef" back then leaves 2 more and takes a new place, because a span does not
// remember the room it once had.
void CellTexts::Chunk::Set(std::size_t cell, std::string_view text) {
  // A text taken from this very buffer would move under our feet.
  if (Holds(text)) {
    const std::string copy(text);
    Set(cell, copy);
    return;
  }
  Span& span = spans[cell];
  if (text.size() <= span.length) {
    text.copy(chars.data() + span.start, text.size());
    unused_chars += span.length - text.size();
    span.length = static_cast<std::uint32_t>(text.size());
    if (span.length == 0) span.start = 0;
    return;
  }
  unused_chars += span.length;
  // The cell is emptied before MakeRoom, so that a packing there does not carry the old text
  // along.
  span = {};
  MakeRoom(text.size());
  // MakeRoom may have replaced the whole chunk, spans included, so the earlier reference can't be
  // used any more.
  Span& moved = spans[cell];
  moved.start = static_cast<std::uint32_t>(chars.size());
  moved.length = static_cast<std::uint32_t>(text.size());
  chars.append(text);
}

// Packs when the unused part is both over kSmallestPack and over half the buffer: of 10000
// characters, 6000 unused are packed away, 5000 are not. References and views into the chunk must
// be taken again after this call.
void CellTexts::Chunk::MakeRoom(std::size_t length) {
  if (unused_chars > kSmallestPack && unused_chars * 2 > chars.size()) *this = Packed();
  if (chars.size() + length > kLargestBuffer) {
    *this = Packed();
    // The places are 32-bit: a chunk past 4 GiB of text is as good as out
    // of memory, and is reported as such.
    if (chars.size() + length > kLargestBuffer) throw std::bad_alloc();
  }
}

// Copies the texts of the spans to `to` from place next onwards, rewrites each start to its new
// place and returns the place after the last text. The two buffers must not overlap, and `to` must
// already have the room. Spans (10, 3), (13, 2) and (40, 4) with next 100 make two copies, 5
// characters to 100 and 4 to 105; the starts become 100, 103 and 105, and 109 is returned.
std::size_t CellTexts::Chunk::CopyTexts(std::span<Span> spans, const char* from, char* to, std::size_t next) {
  // Texts that follow each other in `from`, as a row's mostly do, are
  // copied together.
  std::size_t run_start = 0;
  std::size_t run_length = 0;
  for (Span& span : spans) {
    if (span.length == 0) continue;
    if (run_length != 0 && span.start != run_start + run_length) {
      // next already stands behind the gathered run, so the run's own place begins run_length
      // before it.
      std::memcpy(to + next - run_length, from + run_start, run_length);
      run_length = 0;
    }
    if (run_length == 0) run_start = span.start;
    run_length += span.length;
    span.start = static_cast<std::uint32_t>(next);
    next += span.length;
  }
  if (run_length != 0) std::memcpy(to + next - run_length, from + run_start, run_length);
  return next;
}

// Characters that no span points to are left behind, and the remaining texts lie in the order of
// their cells.
CellTexts::Chunk CellTexts::Chunk::Packed() const {
  Chunk packed;
  packed.spans = spans;
  std::size_t characters = 0;
  for (const Span& span : spans) characters += span.length;
  packed.chars.resize(characters);
  CopyTexts(packed.spans, chars.data(), packed.chars.data(), 0);
  return packed;
}

// The characters of the rows stay in the buffer and are only counted as unused, for a later
// MakeRoom to pack away. They must be counted before the spans are gone.
void CellTexts::Chunk::EraseRows(std::size_t first, std::size_t end, std::size_t columns) {
  const auto begin = spans.begin() + static_cast<std::ptrdiff_t>(first * columns);
  const auto stop = spans.begin() + static_cast<std::ptrdiff_t>(end * columns);
  for (auto span = begin; span != stop; ++span) unused_chars += span->length;
  spans.erase(begin, stop);
}

// chunk_starts_ has one entry more than there are chunks, the last being the end of the table; an
// empty table has just the 0. A negative number of rows counts as none.
CellTexts::CellTexts(int columns, int rows) : columns_(columns), chunk_starts_{0} {
  if (columns <= 0) throw std::invalid_argument("a table needs a column");
  InsertRows(0, std::max(rows, 0));
}

// Other holders keep the old chunk as it was, while this table goes on with a packed copy. A
// reference taken to the chunk before this call may be to the old one.
CellTexts::Chunk& CellTexts::OwnChunk(std::size_t chunk) {
  if (chunks_[chunk].use_count() > 1) chunks_[chunk] = std::make_shared<Chunk>(chunks_[chunk]->Packed());
  return *chunks_[chunk];
}

// The text may come from the chunk itself. If the chunk was shared, the view points into the old
// buffer, which its other holder keeps; if not, Chunk::Set copies the text first.
void CellTexts::Set(int row, int column, std::string_view text) {
  const std::size_t chunk = ChunkOf(row);
  OwnChunk(chunk).Set(static_cast<std::size_t>(row - chunk_starts_[chunk]) * static_cast<std::size_t>(columns_) +
                          static_cast<std::size_t>(column),
                      text);
}

// The answer may be yes although no text lies in a buffer, when the envelope merely spans one;
// that costs a needless copy and nothing else.
bool CellTexts::HoldsAnyOf(std::span<const std::string_view> texts) const {
  // The texts' envelope against each buffer: texts from one other buffer,
  // as a pasted text's are, never meet this table's.
  const char* lowest = nullptr;
  const char* highest = nullptr;
  for (std::string_view text : texts) {
    if (text.empty()) continue;
    // std::less orders pointers into different buffers, for which the plain operator promises no
    // order.
    if (lowest == nullptr || std::less<>()(text.data(), lowest)) lowest = text.data();
    if (highest == nullptr || std::less<>()(highest, text.data() + text.size())) highest = text.data() + text.size();
  }
  if (lowest == nullptr) return false;
  return std::any_of(chunks_.begin(), chunks_.end(), [&](const std::shared_ptr<Chunk>& chunk) {
    const char* begin = chunk->chars.data();
    return !chunk->chars.empty() && std::less<>()(begin, highest) &&
           std::less<>()(lowest, begin + chunk->chars.size());
  });
}

// The result is either the texts as given or views into copies, so copies must live as long as the
// result is used.
std::span<const std::string_view> CellTexts::Detached(std::span<const std::string_view> texts,
                                                      DetachedTexts& copies) const {
  if (!HoldsAnyOf(texts)) return texts;
  std::size_t characters = 0;
  for (std::string_view text : texts) characters += text.size();
  copies.chars.reserve(characters);
  for (std::string_view text : texts) copies.chars.append(text);
  copies.texts.reserve(texts.size());
  std::size_t start = 0;
  // The views are made only when all characters are in place, so no append can move the buffer
  // under them.
  for (std::string_view text : texts) {
    copies.texts.push_back(std::string_view(copies.chars).substr(start, text.size()));
    start += text.size();
  }
  return copies.texts;
}

// The texts fill the block row by row, width to a row, and may end within a row. Seven texts of
// width 3 at row 5, column 2 fill columns 2 to 4 of rows 5 and 6 and column 2 of row 7. The rows
// must exist, and width must be at least 1, since the inner loop alone moves next on.
void CellTexts::SetBlock(int first_row, int first_column, int width, std::span<const std::string_view> texts) {
  DetachedTexts copies;
  // Without this, setting one cell could overwrite or move a text that a later cell is still to
  // get.
  texts = Detached(texts, copies);
  // Chunk by chunk, each made this table's own once.
  const std::size_t columns = static_cast<std::size_t>(columns_);
  std::size_t next = 0;
  for (int row = first_row; next < texts.size();) {
    const std::size_t chunk = ChunkOf(row);
    Chunk& own = OwnChunk(chunk);
    for (; row < chunk_starts_[chunk + 1] && next < texts.size(); ++row) {
      std::size_t cell = static_cast<std::size_t>(row - chunk_starts_[chunk]) * columns +
                         static_cast<std::size_t>(first_column);
      for (int column = 0; column < width && next < texts.size(); ++column) own.Set(cell++, texts[next++]);
    }
  }
}

// Both numbers are totals for the whole table, rows already there included. An empty table gets
// its first chunk here, without rows, for AppendRow to fill.
void CellTexts::Reserve(std::size_t rows, std::size_t characters) {
  reserved_rows_ = rows;
  reserved_characters_ = characters;
  chunks_.reserve(rows / kChunkRows + 1);
  chunk_starts_.reserve(rows / kChunkRows + 2);
  chunk_of_block_.reserve(rows / kBlockRows + 1);
  if (chunks_.empty()) {
    StartChunk();
  } else {
    ReserveIn(OwnChunk(chunks_.size() - 1), 0);
  }
}

// Makes room for the rows still expected, up to a full chunk. With characters 0 the need is
// estimated from the average text of a reserved row: 2000 characters for 100 rows give 600 to a
// chunk with room for 30 more. With no rows reserved, no room is added for rows.
void CellTexts::ReserveIn(Chunk& chunk, std::size_t characters) const {
  const std::size_t columns = static_cast<std::size_t>(columns_);
  const std::size_t rows = chunk.Rows(columns);
  const std::size_t coming = reserved_rows_ - std::min(reserved_rows_, static_cast<std::size_t>(rows_));
  const std::size_t room = std::min<std::size_t>(rows + coming, std::max<std::size_t>(rows, kChunkRows));
  if (characters == 0 && reserved_rows_ > 0) {
    characters = std::min(reserved_characters_, reserved_characters_ / reserved_rows_ * (room - rows));
  }
  chunk.spans.reserve(room * columns);
  chunk.chars.reserve(chunk.chars.size() + characters);
}

void CellTexts::StartChunk() {
  auto chunk = std::make_shared<Chunk>();
  // The next chunk's texts are most likely as long as the last one's.
  const std::size_t characters = chunks_.empty() ? 0 : chunks_.back()->chars.size() * 9 / 8;
  ReserveIn(*chunk, characters);
  chunks_.push_back(std::move(chunk));
  // The former end entry becomes the start of the new chunk, and the added one is its end; both
  // are rows_ while the chunk is empty.
  chunk_starts_.push_back(rows_);
}

// Columns beyond the given texts become empty cells. The result is the index of the new row.
int CellTexts::AppendRow(std::span<const std::string_view> texts) {
  const std::size_t columns = static_cast<std::size_t>(columns_);
  if (texts.size() > columns) throw std::invalid_argument("more texts than columns");
  DetachedTexts copies;
  texts = Detached(texts, copies);
  if (chunks_.empty() || chunks_.back()->Rows(columns) >= kChunkRows) StartChunk();
  Chunk& chunk = OwnChunk(chunks_.size() - 1);
  std::size_t characters = 0;
  for (const std::string_view text : texts) characters += text.size();
  // Asked for the whole row before its first span goes in, so a packing can't come in the middle
  // of the row, and a buffer at its limit is reported before the row is begun.
  if (characters != 0) chunk.MakeRoom(characters);
  for (std::size_t column = 0; column < columns; ++column) {
    const std::string_view text = column < texts.size() ? texts[column] : std::string_view();
    if (text.empty()) {
      chunk.spans.push_back({});
      continue;
    }
    chunk.spans.push_back({static_cast<std::uint32_t>(chunk.chars.size()), static_cast<std::uint32_t>(text.size())});
    chunk.chars.append(text);
  }
  chunk_starts_.back() = ++rows_;
  // An entry of chunk_of_block_ names the chunk of the block's first row. One new row opens at
  // most one block, and that row lies in the last chunk.
  const std::size_t blocks = (static_cast<std::size_t>(rows_) + kBlockRows - 1) >> kBlockShift;
  if (chunk_of_block_.size() < blocks) chunk_of_block_.push_back(static_cast<std::uint32_t>(chunks_.size() - 1));
  return rows_ - 1;
}

// Takes over the chunks themselves, so texts are copied only where Rebalance joins or splits
// chunks. The other table is left empty, with its columns, and can be used again.
void CellTexts::AppendRows(CellTexts&& rows) {
  if (rows.columns_ != columns_) throw std::invalid_argument("tables of other columns");
  chunks_.insert(chunks_.end(), std::make_move_iterator(rows.chunks_.begin()),
                 std::make_move_iterator(rows.chunks_.end()));
  rows = CellTexts(columns_);
  Rebalance();
}

// first may equal rows_, which adds the rows at the end, in the last chunk. At the boundary
// between two chunks the rows go to the front of the later one.
void CellTexts::InsertRows(int first, int count) {
  if (first < 0 || first > rows_ || count < 0) throw std::out_of_range("rows outside the table");
  if (count == 0) return;
  const std::size_t columns = static_cast<std::size_t>(columns_);
  if (chunks_.empty()) {
    ChunkWriter writer(columns_, static_cast<std::size_t>(count));
    writer.AddEmptyRows(static_cast<std::size_t>(count));
    chunks_ = writer.Finish();
  } else {
    const std::size_t chunk = first < rows_ ? ChunkOf(first) : chunks_.size() - 1;
    const std::size_t at = static_cast<std::size_t>(first - chunk_starts_[chunk]);
    const std::size_t rows = chunks_[chunk]->Rows(columns);
    if (rows + static_cast<std::size_t>(count) <= 2 * kChunkRows) {
      std::vector<Span>& spans = OwnChunk(chunk).spans;
      // Empty cells own no characters, so the buffer and the places of the other texts stay as
      // they are.
      spans.insert(spans.begin() + static_cast<std::ptrdiff_t>(at * columns),
                   static_cast<std::size_t>(count) * columns, Span{});
    } else {
      // The old chunk is only read, so it needs no OwnChunk even when shared. It must stay in
      // chunks_ until Finish, because the writer points into it.
      ChunkWriter writer(columns_, rows + static_cast<std::size_t>(count));
      writer.AddRows(*chunks_[chunk], 0, at);
      writer.AddEmptyRows(static_cast<std::size_t>(count));
      writer.AddRows(*chunks_[chunk], at, rows);
      std::vector<std::shared_ptr<Chunk>> written = writer.Finish();
      chunks_.erase(chunks_.begin() + static_cast<std::ptrdiff_t>(chunk));
      chunks_.insert(chunks_.begin() + static_cast<std::ptrdiff_t>(chunk), written.begin(), written.end());
    }
  }
  Rebalance();
}

// The places are reckoned from chunk_starts_ as it was before the removal; Rebalance renews it at
// the end. With chunks starting at 0, 100 and 200, removing 200 rows from row 50 takes the last 50
// rows of the first chunk, the whole second chunk and the first 50 rows of the third.
void CellTexts::RemoveRows(int first, int count) {
  if (first < 0 || count < 0 || first + count > rows_) {
    throw std::out_of_range("rows outside the table");
  }
  if (count == 0) return;
  const std::size_t columns = static_cast<std::size_t>(columns_);
  const int end = first + count;
  const std::size_t first_chunk = ChunkOf(first);
  const std::size_t last_chunk = ChunkOf(end - 1);
  // Only the two chunks at the ends keep some of their rows; the ones
  // between go whole.
  const auto local = [&](std::size_t chunk, int row) {
    return static_cast<std::size_t>(row - chunk_starts_[chunk]);
  };
  // Both copies, which may run out of memory, are made before the first row is erased.
  OwnChunk(first_chunk);
  OwnChunk(last_chunk);
  if (first_chunk == last_chunk) {
    chunks_[first_chunk]->EraseRows(local(first_chunk, first), local(first_chunk, end), columns);
  } else {
    chunks_[last_chunk]->EraseRows(0, local(last_chunk, end), columns);
    chunks_[first_chunk]->EraseRows(local(first_chunk, first), chunks_[first_chunk]->Rows(columns), columns);
    chunks_.erase(chunks_.begin() + static_cast<std::ptrdiff_t>(first_chunk + 1),
                  chunks_.begin() + static_cast<std::ptrdiff_t>(last_chunk));
  }
  Rebalance();
}

void CellTexts::Resize(int rows) {
  rows = std::max(rows, 0);
  if (rows < rows_) {
    RemoveRows(rows, rows_ - rows);
  } else {
    InsertRows(rows_, rows - rows_);
  }
}

// order[i] is the row, counted from first, that moves to first + i; rows from first on that order
// doesn't name are dropped, and empty ones fill up to rows. For rows A B C D E, first 1, order {2,
// 0} and rows 3 give A D B and an empty row.
void CellTexts::Rearrange(int first, std::span<const int> order, int rows) {
  const std::size_t count = order.size();
  if (first < 0 || first > rows_ || rows < 0 || count > static_cast<std::size_t>(rows)) {
    throw std::out_of_range("rows outside the table");
  }
  const int standing = rows_ - first;
  // Marks the rows already named, so a row named twice is refused before anything is changed.
  std::vector<bool> taken(static_cast<std::size_t>(standing));
  for (int from : order) {
    if (from < 0 || from >= standing || taken[static_cast<std::size_t>(from)]) {
      throw std::invalid_argument("not an order of the rows");
    }
    taken[static_cast<std::size_t>(from)] = true;
  }
  // The chunk that `first` lies in is written again from its own first row,
  // and every chunk after it; those before stay as they are. Built beside
  // the old chunks and swapped in: one pass, and the table keeps its rows
  // until nothing can fail any more.
  const std::size_t rewritten = chunks_.empty() ? 0 : first < rows_ ? ChunkOf(first) : chunks_.size() - 1;
  // The rows of the rewritten chunk that lie before first; they are copied unchanged ahead of the
  // reordered ones.
  const std::size_t kept = chunks_.empty() ? 0 : static_cast<std::size_t>(first - chunk_starts_[rewritten]);
  ChunkWriter writer(columns_, kept + static_cast<std::size_t>(rows));
  if (kept > 0) writer.AddRows(*chunks_[rewritten], 0, kept);
  for (int from : order) {
    const int row = first + from;
    const std::size_t chunk = ChunkOf(row);
    writer.AddRow(chunks_[chunk].get(), static_cast<std::size_t>(row - chunk_starts_[chunk]));
  }
  writer.AddEmptyRows(static_cast<std::size_t>(rows) - count);
  std::vector<std::shared_ptr<Chunk>> written = writer.Finish();
  chunks_.erase(chunks_.begin() + static_cast<std::ptrdiff_t>(rewritten), chunks_.end());
  chunks_.insert(chunks_.end(), written.begin(), written.end());
  Rebalance();
}

// Lays the chunks from first up to but not including last out anew in even sizes. The row index is
// stale afterwards until Reindex runs.
void CellTexts::Rewrite(std::size_t first, std::size_t last) {
  const std::size_t columns = static_cast<std::size_t>(columns_);
  std::size_t rows = 0;
  for (std::size_t chunk = first; chunk < last; ++chunk) rows += chunks_[chunk]->Rows(columns);
  ChunkWriter writer(columns_, rows);
  for (std::size_t chunk = first; chunk < last; ++chunk) {
    writer.AddRows(*chunks_[chunk], 0, chunks_[chunk]->Rows(columns));
  }
  std::vector<std::shared_ptr<Chunk>> written = writer.Finish();
  chunks_.erase(chunks_.begin() + static_cast<std::ptrdiff_t>(first),
                chunks_.begin() + static_cast<std::ptrdiff_t>(last));
  chunks_.insert(chunks_.begin() + static_cast<std::ptrdiff_t>(first), written.begin(), written.end());
}

void CellTexts::MoveIntoPrevious(std::size_t chunk) {
  const Chunk& from = *chunks_[chunk];
  std::size_t characters = 0;
  // Counted from the spans, since the buffer may also hold unused characters.
  for (const Span& span : from.spans) characters += span.length;
  Chunk& to = OwnChunk(chunk - 1);
  // A packing here changes the size of the buffer and the places in it, so it must come before
  // next is read.
  to.MakeRoom(characters);
  // Both buffers are made to measure: grown the usual way, each would take
  // up to twice the room of its texts.
  const std::size_t first_span = to.spans.size();
  to.spans.reserve(first_span + from.spans.size());
  // The added spans still point into the old buffer until CopyTexts below moves them behind the
  // texts of the previous chunk.
  to.spans.insert(to.spans.end(), from.spans.begin(), from.spans.end());
  const std::size_t next = to.chars.size();
  std::string chars(next + characters, '\0');
  std::memcpy(chars.data(), to.chars.data(), next);
  Chunk::CopyTexts(std::span(to.spans).subspan(first_span), from.chars.data(), chars.data(), next);
  to.chars = std::move(chars);
  chunks_.erase(chunks_.begin() + static_cast<std::ptrdiff_t>(chunk));
}

// Row counts are taken from the chunks themselves, as chunk_starts_ is out of date while this
// runs. Afterwards no chunk but the last has fewer than kBlockRows rows, so a block of rows
// touches at most two chunks.
void CellTexts::Rebalance() {
  const std::size_t columns = static_cast<std::size_t>(columns_);
  std::erase_if(chunks_, [&](const std::shared_ptr<Chunk>& chunk) { return chunk->spans.empty(); });
  // Each step splits a chunk into chunks of half to whole kChunkRows or
  // makes two chunks one, so the pass ends.
  for (std::size_t chunk = 0; chunk < chunks_.size();) {
    const std::size_t rows = chunks_[chunk]->Rows(columns);
    if (rows > 2 * kChunkRows) {
      // chunk isn't moved on after a split or a join, so that what now stands at this index is
      // checked as well.
      Rewrite(chunk, chunk + 1);
    } else if (rows < kBlockRows && chunk + 1 < chunks_.size()) {
      // A table joined from parts read apart has a small chunk at the end
      // of each part. Moved into the chunk before it, only its own texts
      // are copied; merged with the one after, the two would be.
      if (chunk > 0 && chunks_[chunk - 1]->Rows(columns) + rows <= 2 * kChunkRows) {
        MoveIntoPrevious(chunk);
      } else {
        Rewrite(chunk, chunk + 2);
      }
    } else {
      ++chunk;
    }
  }
  Reindex();
}

void CellTexts::Reindex() {
  const std::size_t columns = static_cast<std::size_t>(columns_);
  chunk_starts_.resize(chunks_.size() + 1);
  std::size_t rows = 0;
  for (std::size_t chunk = 0; chunk < chunks_.size(); ++chunk) {
    chunk_starts_[chunk] = static_cast<int>(rows);
    rows += chunks_[chunk]->Rows(columns);
  }
  chunk_starts_.back() = static_cast<int>(rows);
  rows_ = static_cast<int>(rows);
  chunk_of_block_.resize((rows + kBlockRows - 1) >> kBlockShift);
  // Both blocks and chunks are in row order, so chunk only moves forward. Were a block 4 rows,
  // chunks starting at 0 and 6 in a table of 14 rows would give the blocks 0, 0, 1, 1. A block's
  // first row lies before the end of the table, which stops the inner loop in time.
  std::size_t chunk = 0;
  for (std::size_t block = 0; block < chunk_of_block_.size(); ++block) {
    while (static_cast<std::size_t>(chunk_starts_[chunk + 1]) <= block << kBlockShift) ++chunk;
    chunk_of_block_[block] = static_cast<std::uint32_t>(chunk);
  }
}

}  // namespace quenzo::toolkit
