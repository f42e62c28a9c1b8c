/*
 * Turns a typed key into a change of the Use and Ignore marks on the selected rows of the weight
 * grid. PressMarkKey looks the character up with MarkKeyFor and passes a match to HandleMarkKey,
 * which does nothing outside the mark column.
 */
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

bool HandleMarkKey(model::WeightGrid& grid, MarkKey key) {
  const toolkit::CellPosition current = grid.Current();
  const toolkit::CellPosition corner = grid.SelectionEnd();
  if (current.column != model::kWeightMarkColumn || corner.column != model::kWeightMarkColumn) {
    return false;
  }
  // A selection may run upwards, so min and max order its ends; the clamps keep out the fixed rows
  // and rows past the last.
  const int first = std::max(std::min(current.row, corner.row), grid.FixedRows());
  const int last = std::min(std::max(current.row, corner.row), grid.Rows() - 1);
  grid.ChangeMarks(first, last, [key](int, std::string_view mark) {
    const bool ignore = key == MarkKey::kIgnore || (key == MarkKey::kSpace && IsUseMark(mark));
    return ignore ? kIgnoreMark : kUseMark;
  });
  return true;
}

bool PressMarkKey(model::WeightGrid& weight_grid, char key) {
  // Through unsigned char, so that a character above 127 does not become a negative key code where
  // char is signed.
  const std::optional<MarkKey> mark_key = MarkKeyFor(static_cast<unsigned char>(key));
  return mark_key && HandleMarkKey(weight_grid, *mark_key);
}

}  // namespace quenzo::analysis
