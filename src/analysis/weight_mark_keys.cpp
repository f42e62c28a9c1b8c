#include "analysis/weight_mark_keys.h"

#include <algorithm>
#include <string>

#include "analysis/fit_mark.h"
#include "model/session.h"

namespace quenzo::analysis {

bool PressMarkKey(toolkit::TextGrid& weight_grid, char key) {
  const toolkit::CellPosition current = weight_grid.Current();
  const toolkit::CellPosition corner = weight_grid.SelectionEnd();
  if (current.column != model::kWeightMarkColumn || corner.column != model::kWeightMarkColumn) {
    return false;
  }
  const bool toggle = key == ' ';
  const bool use = key == 'U' || key == 'u';
  const bool ignore = key == 'I' || key == 'i';
  if (!toggle && !use && !ignore) return false;
  // Puts the ends of an upward selection in order and keeps the loop off the fixed rows.
  const int first = std::max(std::min(current.row, corner.row), weight_grid.FixedRows());
  const int last = std::min(std::max(current.row, corner.row), weight_grid.Rows() - 1);
  for (int row = first; row <= last; ++row) {
    const bool becomes_use =
        toggle ? !IsUseMark(weight_grid.Cell(row, model::kWeightMarkColumn)) : use;
    weight_grid.SetCell(row, model::kWeightMarkColumn,
                        std::string(becomes_use ? kUseMark : kIgnoreMark));
  }
  return true;
}

}  // namespace quenzo::analysis
