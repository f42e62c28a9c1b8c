#pragma once

#include <array>
#include <cstddef>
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

// The same lines of row i of a table, written in place into a buffer: the
// row's texts are looked up once, and its two numbers are written straight
// where they go, so a row makes no string.
class TableRowLines {
 public:
  TableRowLines(const model::ResultsTable& table, std::size_t i);

  // The most characters the lines take, each followed by a line end of
  // `line_end_size` characters.
  std::size_t SizeBound(std::size_t line_end_size) const;
  // Writes them at `out`, which has room for the bound and holds blanks
  // there (the blanks between the cells are left as they are); the end of
  // what was written.
  char* Write(char* out, std::string_view line_end) const;

 private:
  const model::ResultsTable& table_;
  std::size_t i_;
  std::string_view time_text_;
  std::string_view level_text_;
  std::string_view fit_criterion_;
};

}  // namespace quenzo::output
