#include "output/results_table_lines.h"

#include <algorithm>

namespace quenzo::output {
namespace {

constexpr std::array<std::size_t, 5> kStartColumns{1, 15, 35, 50, 65};

// Lays the cells out in their columns from `out`. Each line that is full,
// and the last one, is ended by end_line(line_start, line_end), which gives
// where the next line starts.
template <typename EndLine>
char* LayOutColumns(const TableCells& cells, char* out, EndLine end_line) {
  char* line_start = out;
  for (std::size_t i = 0; i < cells.size(); ++i) {
    const std::size_t start = kStartColumns[i];
    if (static_cast<std::size_t>(out - line_start) >= start) {
      out = end_line(line_start, out);
      line_start = out;
    }
    out = std::fill_n(out, start - 1 - static_cast<std::size_t>(out - line_start), ' ');
    out = std::copy(cells[i].begin(), cells[i].end(), out);
  }
  return end_line(line_start, out);
}

TableCells ViewsOf(const TableItems& items) {
  TableCells cells;
  std::copy(items.begin(), items.end(), cells.begin());
  return cells;
}

}  // namespace

TableItems TableHeadingItems(const model::ResultsSummary& summary) {
  return {summary.time_header, summary.recovery_header, summary.fit_criteria_header, summary.y_header,
          summary.fit_y_header};
}

TableItems TableRowItems(const model::ResultsTable& table, std::size_t i) {
  const TableRowCells row(table, i);
  TableItems items;
  std::copy(row.cells().begin(), row.cells().end(), items.begin());
  return items;
}

TableRowCells::TableRowCells(const model::ResultsTable& table, std::size_t i)
    : cells_{table.TimeText(i), table.LevelText(i), table.FitCriterion(i)} {
  cells_[3] = {y_text_.data(), table.WriteYText(i, y_text_.data())};
  cells_[4] = {fit_y_text_.data(), table.WriteFitYText(i, fit_y_text_.data())};
}

std::vector<std::string> ColumnLines(const TableItems& items) {
  const TableCells cells = ViewsOf(items);
  std::string buffer(ColumnLinesSizeBound(cells, 0), ' ');
  std::vector<std::string> lines;
  // Each line is taken out as it ends, and the next one is laid out in its
  // place.
  LayOutColumns(cells, buffer.data(), [&](char* line_start, char* line_end) {
    lines.emplace_back(line_start, line_end);
    return line_start;
  });
  return lines;
}

void AppendColumnLines(std::string& text, const TableItems& items, std::string_view line_end) {
  const TableCells cells = ViewsOf(items);
  const std::size_t size = text.size();
  text.resize(size + ColumnLinesSizeBound(cells, line_end.size()));
  text.resize(static_cast<std::size_t>(WriteColumnLines(text.data() + size, cells, line_end) -
                                       text.data()));
}

std::size_t ColumnLinesSizeBound(const TableCells& cells, std::size_t line_end_size) {
  // Every cell takes at most the blanks up to the last start column, and
  // every cell after the first may end a line before it, besides the end of
  // the last line.
  std::size_t size = cells.size() * (kStartColumns.back() - 1 + line_end_size);
  for (const std::string_view cell : cells) size += cell.size();
  return size;
}

char* WriteColumnLines(char* out, const TableCells& cells, std::string_view line_end) {
  return LayOutColumns(cells, out, [&](char*, char* end) {
    return std::copy(line_end.begin(), line_end.end(), end);
  });
}

}  // namespace quenzo::output
