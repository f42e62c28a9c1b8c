#include "analysis/mark_keys.h"

#include <algorithm>
#include <string>
#include <vector>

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

bool HandleMarkKey(toolkit::TextGrid& grid, MarkKey key) {
  const toolkit::CellPosition current = grid.Current();
  const toolkit::CellPosition corner = grid.SelectionEnd();
  if (current.column != model::kWeightMarkColumn || corner.column != model::kWeightMarkColumn) {
    return false;
  }
  const int first = std::max(std::min(current.row, corner.row), grid.FixedRows());
  const int last = std::min(std::max(current.row, corner.row), grid.Rows() - 1);
  if (first > last) return true;
  std::vector<std::string_view> marks;
  marks.reserve(static_cast<std::size_t>(last - first + 1));
  for (int row = first; row <= last; ++row) {
    const bool ignore =
        key == MarkKey::kIgnore ||
        (key == MarkKey::kSpace && IsUseMark(grid.Cell(row, model::kWeightMarkColumn)));
    marks.push_back(ignore ? kIgnoreMark : kUseMark);
  }
  grid.SetCells({first, model::kWeightMarkColumn, last, model::kWeightMarkColumn}, marks);
  return true;
}

bool PressMarkKey(toolkit::TextGrid& weight_grid, char key) {
  const std::optional<MarkKey> mark_key = MarkKeyFor(static_cast<unsigned char>(key));
  return mark_key && HandleMarkKey(weight_grid, *mark_key);
}

}  // namespace quenzo::analysis
