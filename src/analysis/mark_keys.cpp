#include "analysis/mark_keys.h"

#include <algorithm>
#include <string>

#include "analysis/fit_mark.h"
#include "model/session.h"

namespace quenzo::analysis {

std::optional<MarkKey> MarkKeyFor(int key_code) {
  switch (key_code) {
    case ' ':
      return MarkKey::kSpace;
    case 'u':
    case 'U':
      return MarkKey::kUse;
    case 'i':
    case 'I':
      return MarkKey::kIgnore;
    default:
      return std::nullopt;
  }
}

void HandleMarkKey(toolkit::TextGrid& grid, MarkKey key) {
  const toolkit::CellPosition current = grid.Current();
  const toolkit::CellPosition corner = grid.SelectionEnd();
  if (current.column != model::kWeightMarkColumn || corner.column != model::kWeightMarkColumn) {
    return;
  }
  const int first = std::min(current.row, corner.row);
  const int last = std::max(current.row, corner.row);
  for (int row = first; row <= last; ++row) {
    std::string_view mark = kUseMark;
    if (key == MarkKey::kIgnore ||
        (key == MarkKey::kSpace && IsUseMark(grid.Cell(row, model::kWeightMarkColumn)))) {
      mark = kIgnoreMark;
    }
    grid.SetCell(row, model::kWeightMarkColumn, std::string(mark));
  }
}

}  // namespace quenzo::analysis
