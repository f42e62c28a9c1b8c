#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "model/results_summary.h"

namespace quenzo::output {

// The five cells of a line of the results table, in column order.
using TableItems = std::array<std::string, 5>;

// TimeHeader, RecoveryHeader, FitCriteriaHeader, YHeader, FitYHeader.
TableItems TableHeadingItems(const model::ResultsSummary& summary);
// The texts of row i, made now: TimeText, LevelText, FitCriterion, YText,
// FitYText.
TableItems TableRowItems(const model::ResultsTable& table, std::size_t i);

// The items in fixed columns starting at 1, 15, 35, 50 and 65 (counted from
// 1), blanks filling up to each start even before an empty item. When the
// line already reaches the start column, the item goes on a new line in its
// column, so one table line may take several text lines.
std::vector<std::string> ColumnLines(const TableItems& items);
// The same lines appended to `text`, each followed by `line_end`, with no
// text made of each.
void AppendColumnLines(std::string& text, const TableItems& items, std::string_view line_end);

}  // namespace quenzo::output
