#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "model/number_text.h"
#include "model/results_summary.h"

namespace quenzo::output {

// The five cells of a line of the results table, in column order.
using TableItems = std::array<std::string, 5>;
// The same cells as views of texts kept elsewhere.
using TableCells = std::array<std::string_view, 5>;

// TimeHeader, RecoveryHeader, FitCriteriaHeader, YHeader, FitYHeader.
TableItems TableHeadingItems(const model::ResultsSummary& summary);
// The texts of row i, made now: TimeText, LevelText, FitCriterion, YText,
// FitYText.
TableItems TableRowItems(const model::ResultsTable& table, std::size_t i);

// The cells of row i, made now, with its two numbers written into the object
// itself: a row of the results file makes no string.
class TableRowCells {
 public:
  TableRowCells(const model::ResultsTable& table, std::size_t i);
  TableRowCells(const TableRowCells&) = delete;
  TableRowCells& operator=(const TableRowCells&) = delete;

  const TableCells& cells() const { return cells_; }

 private:
  std::array<char, model::kNumberTextCapacity> y_text_;
  std::array<char, model::kNumberTextCapacity> fit_y_text_;
  TableCells cells_;
};

// The items in fixed columns starting at 1, 15, 35, 50 and 65 (counted from
// 1), blanks filling up to each start even before an empty item. When the
// line already reaches the start column, the item goes on a new line in its
// column, so one table line may take several text lines.
std::vector<std::string> ColumnLines(const TableItems& items);
// The same lines appended to `text`, each followed by `line_end`, with no
// text made of each.
void AppendColumnLines(std::string& text, const TableItems& items, std::string_view line_end);

// The most characters the lines of `cells` take, each followed by a line
// end of `line_end_size` characters.
std::size_t ColumnLinesSizeBound(const TableCells& cells, std::size_t line_end_size);
// The same lines written at `out`, which has room for the bound; the end of
// what was written.
char* WriteColumnLines(char* out, const TableCells& cells, std::string_view line_end);

}  // namespace quenzo::output
