#include "output/results_table_lines.h"

namespace quenzo::output {
namespace {
constexpr std::array<std::size_t, 5> kStartColumns{1, 15, 35, 50, 65};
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
  std::vector<std::string> lines(1);
  for (std::size_t i = 0; i < items.size(); ++i) {
    const std::size_t start = kStartColumns[i];
    if (lines.back().size() >= start) lines.emplace_back();
    std::string& line = lines.back();
    line.append(start - 1 - line.size(), ' ');
    line += items[i];
  }
  return lines;
}

}  // namespace quenzo::output
