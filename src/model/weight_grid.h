#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "model/derived_grid.h"
#include "model/recovery_table.h"
#include "model/shown_points.h"

namespace quenzo::model {

// Columns of the point-selection grid RecDatWeightGrid.
inline constexpr int kWeightTimeColumn = kShownTimeColumn;
inline constexpr int kWeightYColumn = kShownYColumn;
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
  // Each row from first to last gets the mark `change(row, mark)` makes of
  // its mark now; the rows are reported changed once. A template, so that a
  // change of a million marks costs a few compares a row, not a call.
  template <typename Change>
  void ChangeMarks(int first, int last, Change&& change) {
    if (first > last) return;
    CheckBodyRow(first);
    CheckBodyRow(last);
    for (int row = first; row <= last; ++row) StoreMark(row, change(row, StoredMark(row)));
    CellsChanged({first, kWeightMarkColumn, last, kWeightMarkColumn});
  }

 private:
  enum Code : std::uint8_t { kEmpty, kUse, kIgnore, kOther };

  static constexpr std::string_view kUseText = "Use";
  static constexpr std::string_view kIgnoreText = "Ignore";

  std::string BodyText(int row, int column) const override;
  void CheckBodyRow(int row) const;

  // The mark of a body row known to be inside the grid.
  std::string_view StoredMark(int row) const {
    switch (marks_[static_cast<std::size_t>(row - 1)]) {
      case kEmpty:
        return {};
      case kUse:
        return kUseText;
      case kIgnore:
        return kIgnoreText;
      case kOther:
        break;
    }
    return other_marks_.at(row);
  }

  void StoreMark(int row, std::string_view mark) {
    Code& code = marks_[static_cast<std::size_t>(row - 1)];
    if (mark.empty()) {
      ForgetOtherMark(row, code, kEmpty);
    } else if (mark == kUseText) {
      ForgetOtherMark(row, code, kUse);
    } else if (mark == kIgnoreText) {
      ForgetOtherMark(row, code, kIgnore);
    } else {
      StoreOtherMark(row, mark);
      code = kOther;
    }
  }

  void ForgetOtherMark(int row, Code& code, Code stored) {
    if (code == kOther) other_marks_.erase(row);
    code = stored;
  }
  void StoreOtherMark(int row, std::string_view mark);
  void Refill(ShownPoints shown, int body_rows);

  ShownPoints shown_;
  std::vector<Code> marks_;  // body row r at r - 1
  std::unordered_map<int, std::string> other_marks_;
};

}  // namespace quenzo::model
