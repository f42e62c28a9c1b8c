#include "output/results_table_lines.h"

namespace quenzo::output {
namespace {

constexpr std::array<std::size_t, 5> kStartColumns{1, 15, 35, 50, 65};

// Lays the items out in their columns from the end of `text`. Each line
// that is full, and the last one, is ended by end_line(text), which gives
// where in `text` the next line starts.
template <typename EndLine>
void LayOutColumns(const TableItems& items, std::string& text, EndLine end_line) {
  std::size_t line_start = text.size();
  for (std::size_t i = 0; i < items.size(); ++i) {
    const std::size_t start = kStartColumns[i];
    if (text.size() - line_start >= start) line_start = end_line(text);
    text.append(start - 1 - (text.size() - line_start), ' ');
    text += items[i];
  }
  end_line(text);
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
  std::vector<std::string> lines;
  std::string line;
  LayOutColumns(items, line, [&](std::string& text) {
    lines.push_back(std::move(text));
    text.clear();
    return std::size_t{0};
  });
  return lines;
}

void AppendColumnLines(std::string& text, const TableItems& items, std::string_view line_end) {
  LayOutColumns(items, text, [&](std::string& all) {
    all += line_end;
    return all.size();
  });
}

}  // namespace quenzo::output
