#include "output/results_table_lines.h"

#include <algorithm>

#include "model/number_text.h"

namespace quenzo::output {
namespace {

constexpr std::array<std::size_t, 5> kStartColumns{1, 15, 35, 50, 65};

// Most characters the cells besides their own take: the blanks up to the
// last start column for each, and a line end before each but the first and
// after the last.
std::size_t LayoutSizeBound(std::size_t line_end_size) {
  return kStartColumns.size() * (kStartColumns.back() - 1 + line_end_size);
}

// Lays out five cells in their columns from `out`, where the buffer holds
// blanks: the blanks up to a column are skipped over, not written.
// write_cell(i, at) writes cell i at `at` and gives its end. Each line that
// is full, and the last one, is ended by end_line(line_start, line_end),
// which gives where the next line starts.
template <typename WriteCell, typename EndLine>
char* LayOutColumns(char* out, WriteCell write_cell, EndLine end_line) {
  char* line_start = out;
  for (std::size_t i = 0; i < kStartColumns.size(); ++i) {
    const std::size_t start = kStartColumns[i];
    if (static_cast<std::size_t>(out - line_start) >= start) {
      out = end_line(line_start, out);
      line_start = out;
    }
    out = write_cell(i, line_start + (start - 1));
  }
  return end_line(line_start, out);
}

char* Copied(std::string_view text, char* out) { return std::copy(text.begin(), text.end(), out); }

// Writes the items' lines at `out`, blank as LayOutColumns needs it.
template <typename EndLine>
char* LayOutItems(const TableItems& items, char* out, EndLine end_line) {
  return LayOutColumns(
      out, [&](std::size_t i, char* at) { return Copied(items[i], at); }, end_line);
}

std::size_t ItemsSizeBound(const TableItems& items, std::size_t line_end_size) {
  std::size_t size = LayoutSizeBound(line_end_size);
  for (const std::string& item : items) size += item.size();
  return size;
}

// Ends a line with `line_end`, the next line following it.
auto LineEnder(std::string_view line_end) {
  return [line_end](char*, char* end) { return Copied(line_end, end); };
}

}  // namespace

TableItems TableHeadingItems(const model::ResultsSummary& summary) {
  return {summary.time_header, summary.recovery_header, summary.fit_criteria_header, summary.y_header,
          summary.fit_y_header};
}

TableItems TableRowItems(const model::ResultsTable& table, std::size_t i) {
  return {std::string(table.TimeText(i)), std::string(table.LevelText(i)),
          std::string(table.FitCriterion(i)), table.YText(i), table.FitYText(i)};
}

std::vector<std::string> ColumnLines(const TableItems& items) {
  std::string buffer(ItemsSizeBound(items, 0), ' ');
  std::vector<std::string> lines;
  // Each line is taken out as it ends, and the next one is laid out in its
  // place, blank again.
  LayOutItems(items, buffer.data(), [&](char* line_start, char* line_end) {
    lines.emplace_back(line_start, line_end);
    std::fill(line_start, line_end, ' ');
    return line_start;
  });
  return lines;
}

void AppendColumnLines(std::string& text, const TableItems& items, std::string_view line_end) {
  const std::size_t size = text.size();
  text.resize(size + ItemsSizeBound(items, line_end.size()), ' ');
  char* const end = LayOutItems(items, text.data() + size, LineEnder(line_end));
  text.resize(static_cast<std::size_t>(end - text.data()));
}

TableRowLines::TableRowLines(const model::ResultsTable& table, std::size_t i)
    : table_(table),
      i_(i),
      time_text_(table.TimeText(i)),
      level_text_(table.LevelText(i)),
      fit_criterion_(table.FitCriterion(i)) {}

std::size_t TableRowLines::SizeBound(std::size_t line_end_size) const {
  return LayoutSizeBound(line_end_size) + time_text_.size() + level_text_.size() +
         fit_criterion_.size() + 2 * model::kNumberTextCapacity;
}

char* TableRowLines::Write(char* out, std::string_view line_end) const {
  const auto write_cell = [&](std::size_t cell, char* at) {
    switch (cell) {
      case 0: return Copied(time_text_, at);
      case 1: return Copied(level_text_, at);
      case 2: return Copied(fit_criterion_, at);
      case 3: return table_.WriteYText(i_, at);
      default: return table_.WriteFitYText(i_, at);
    }
  };
  return LayOutColumns(out, write_cell, LineEnder(line_end));
}

}  // namespace quenzo::output
