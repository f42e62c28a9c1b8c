#include "toolkit/cell_texts.h"

#include <algorithm>
#include <limits>
#include <new>
#include <stdexcept>

#include "toolkit/large_pages.h"

namespace quenzo::toolkit {
namespace {

// Below this the left-over text is not worth a pass.
constexpr std::size_t kSmallestPack = 4096;
constexpr std::size_t kLargestBuffer = std::numeric_limits<std::uint32_t>::max();

}  // namespace

CellTexts::CellTexts(int columns, int rows)
    : columns_(columns),
      rows_(std::max(rows, 0)),
      spans_(static_cast<std::size_t>(rows_) * static_cast<std::size_t>(columns)) {
  if (columns <= 0) throw std::invalid_argument("a table needs a column");
}

void CellTexts::Set(int row, int column, std::string_view text) {
  // A text taken from this very buffer would move under our feet.
  if (!text.empty() && text.data() >= chars_.data() &&
      text.data() < chars_.data() + chars_.size()) {
    const std::string copy(text);
    Set(row, column, copy);
    return;
  }
  const std::size_t index = Index(row, column);
  Span& span = spans_[index];
  if (text.size() <= span.length) {
    text.copy(chars_.data() + span.start, text.size());
    unused_chars_ += span.length - text.size();
    span.length = static_cast<std::uint32_t>(text.size());
    if (span.length == 0) span.start = 0;
    return;
  }
  unused_chars_ += span.length;
  span = {};
  MakeRoom(text.size());
  Span& moved = spans_[index];
  moved.start = static_cast<std::uint32_t>(chars_.size());
  moved.length = static_cast<std::uint32_t>(text.size());
  chars_.append(text);
}

void CellTexts::MakeRoom(std::size_t length) {
  if (unused_chars_ > kSmallestPack && unused_chars_ * 2 > chars_.size()) Pack();
  if (chars_.size() + length > kLargestBuffer) {
    Pack();
    // The places are 32-bit: a table past 4 GiB of text is as good as out
    // of memory, and is reported as such.
    if (chars_.size() + length > kLargestBuffer) throw std::bad_alloc();
  }
}

void CellTexts::Pack() {
  std::string packed;
  packed.reserve(chars_.size() - unused_chars_);
  for (Span& span : spans_) {
    if (span.length == 0) continue;
    const std::uint32_t start = static_cast<std::uint32_t>(packed.size());
    packed.append(chars_, span.start, span.length);
    span.start = start;
  }
  chars_.swap(packed);
  unused_chars_ = 0;
}

void CellTexts::Reserve(std::size_t rows, std::size_t characters) {
  ReserveOnLargePages(spans_, rows * static_cast<std::size_t>(columns_));
  if (characters > chars_.capacity()) {
    chars_.reserve(std::min(characters, kLargestBuffer));
    AdviseLargePages(chars_.data(), chars_.capacity());
  }
}

int CellTexts::AppendRow() {
  spans_.resize(spans_.size() + static_cast<std::size_t>(columns_));
  return rows_++;
}

void CellTexts::AppendRows(CellTexts&& rows) {
  if (rows.columns_ != columns_) throw std::invalid_argument("tables of other columns");
  MakeRoom(rows.chars_.size());
  const auto offset = static_cast<std::uint32_t>(chars_.size());
  chars_.append(rows.chars_);
  spans_.reserve(spans_.size() + rows.spans_.size());
  for (const Span span : rows.spans_) {
    spans_.push_back(span.length == 0 ? Span{} : Span{span.start + offset, span.length});
  }
  unused_chars_ += rows.unused_chars_;
  rows_ += rows.rows_;
}

void CellTexts::InsertRows(int first, int count) {
  if (first < 0 || first > rows_ || count < 0) throw std::out_of_range("rows outside the table");
  spans_.insert(spans_.begin() + static_cast<std::ptrdiff_t>(Index(first, 0)),
                static_cast<std::size_t>(count) * static_cast<std::size_t>(columns_), Span{});
  rows_ += count;
}

void CellTexts::RemoveRows(int first, int count) {
  if (first < 0 || count < 0 || first + count > rows_) {
    throw std::out_of_range("rows outside the table");
  }
  const auto begin = spans_.begin() + static_cast<std::ptrdiff_t>(Index(first, 0));
  const auto end = spans_.begin() + static_cast<std::ptrdiff_t>(Index(first + count, 0));
  for (auto span = begin; span != end; ++span) unused_chars_ += span->length;
  spans_.erase(begin, end);
  rows_ -= count;
}

void CellTexts::Resize(int rows) {
  rows = std::max(rows, 0);
  if (rows < rows_) {
    RemoveRows(rows, rows_ - rows);
  } else {
    spans_.resize(static_cast<std::size_t>(rows) * static_cast<std::size_t>(columns_));
    rows_ = rows;
  }
}

void CellTexts::Rearrange(int first, std::span<const int> order, int rows) {
  const std::size_t count = order.size();
  if (first < 0 || first > rows_ || rows < 0 || count > static_cast<std::size_t>(rows)) {
    throw std::out_of_range("rows outside the table");
  }
  const int standing = rows_ - first;
  std::vector<bool> taken(static_cast<std::size_t>(standing));
  for (int from : order) {
    if (from < 0 || from >= standing || taken[static_cast<std::size_t>(from)]) {
      throw std::invalid_argument("not an order of the rows");
    }
    taken[static_cast<std::size_t>(from)] = true;
  }
  // Built beside the old spans and swapped in: one pass, and the table keeps
  // its rows until nothing can fail any more.
  const std::size_t columns = static_cast<std::size_t>(columns_);
  std::vector<Span> arranged;
  arranged.reserve(Index(first + rows, 0));
  arranged.insert(arranged.end(), spans_.begin(),
                  spans_.begin() + static_cast<std::ptrdiff_t>(Index(first, 0)));
  for (int from : order) {
    const auto row = spans_.begin() + static_cast<std::ptrdiff_t>(Index(first + from, 0));
    arranged.insert(arranged.end(), row, row + static_cast<std::ptrdiff_t>(columns));
  }
  arranged.resize(Index(first + rows, 0));
  for (int from = 0; from < standing; ++from) {
    if (taken[static_cast<std::size_t>(from)]) continue;
    for (std::size_t column = 0; column < columns; ++column) {
      unused_chars_ += spans_[Index(first + from, 0) + column].length;
    }
  }
  spans_.swap(arranged);
  rows_ = first + rows;
}

}  // namespace quenzo::toolkit
