#include "output/results_table_lines.h"

namespace quenzo::output {
namespace {
constexpr std::array<std::size_t, 5> kStartColumns{1, 15, 35, 50, 65};
}  // namespace

TableItems TableHeadingItems(const model::ResultsSummary& summary) {
  return {summary.TimeHeader, summary.RecoveryHeader, summary.FitCriteriaHeader, summary.YHeader,
          summary.FitYHeader};
}

TableItems TableRowItems(const model::ResultsTableRow& row) {
  return {row.TimeText, row.LevelText, row.FitCriterion, row.YText, row.FitYText};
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
