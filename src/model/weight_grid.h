#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "model/derived_grid.h"
#include "model/recovery_table.h"
#include "model/shown_points.h"

namespace quenzo::model {

// Columns of the point-selection grid RecDatWeightGrid.
inline constexpr int kWeightTimeColumn = 1;
inline constexpr int kWeightYColumn = 2;
inline constexpr int kWeightMarkColumn = 3;

// RecDatWeightGrid: the row number, the time text and the Y text of each
// point of the last preparation, and the Use/Ignore mark of each row, below
// a heading row. Only the marks are stored, one byte a row for "Use",
// "Ignore" or none, with any other text kept aside for the rare row that
// has one.
class WeightGrid : public DerivedGrid {
 public:
  WeightGrid() : DerivedGrid(4, 3), marks_(1, kEmpty) {}

  int Rows() const override { return 1 + static_cast<int>(marks_.size()); }
  // Cut to the heading, then a row with no mark for each point of the
  // table, at least one (FillWeightGrid).
  void Fill(const RecoveryTable& table);
  // Cut to the heading, then so many rows without points or marks (at least
  // one). A grid that is already so is left alone and reports nothing.
  void EmptyTo(int body_rows);

  // The out_of_range exception for a row outside the body.
  std::string_view Mark(int row) const;
  void SetMark(int row, std::string_view mark);
  // Each row from first to last gets the mark `change` makes of its mark
  // now; the rows are reported changed once.
  void ChangeMarks(int first, int last,
                   const std::function<std::string_view(int row, std::string_view mark)>& change);

 private:
  enum Code : std::uint8_t { kEmpty, kUse, kIgnore, kOther };

  std::string BodyText(int row, int column) const override;
  void StoreMark(int row, std::string_view mark);
  void CheckBodyRow(int row) const;
  void Refill(ShownPoints shown, int body_rows);

  ShownPoints shown_;
  std::vector<Code> marks_;  // body row r at r - 1
  std::unordered_map<int, std::string> other_marks_;
};

}  // namespace quenzo::model
