#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "model/recovery_points.h"
#include "model/units.h"
#include "toolkit/cell_texts.h"

namespace quenzo::model {

struct RecoveryTable;

// The rows of a run's results table, one per point of the run's recovery
// table: a view over those points, which it shares, their weights, and the
// fitted line. Every number and text of a row is worked out from them when
// it is asked for, the same way each time, so a row costs one byte of its
// own (its weight). A copy shares the points, so the details window keeps
// the table it showed at no cost.
class ResultsTable {
 public:
  std::size_t size() const { return points_.size(); }
  bool empty() const { return points_.empty(); }
  // No rows, and no texts made: shared points are let go, not copied.
  void clear();

  // A row for each point of the table, with its weight, read in the table's
  // units; the texts are those the table's check kept, and the rows, from
  // the first, whose point has a Y text have one. No fitted-Y text or fit
  // criterion is made yet.
  void Take(const RecoveryTable& recovery);
  // The line the fitted Y of every row lies on: ln(Y in cm) against seconds.
  void SetFit(double slope, double intercept);
  // The rows from the first up to `count` have their fitted-Y text, in
  // this unit; all of them when `count` covers them.
  void MadeFitYTexts(std::size_t count, std::optional<LengthUnit> level_unit);
  // Every row has its fit criterion.
  void MadeFitCriteria() { fit_criteria_made_ = true; }

  // The numbers of row i.
  double TimeValue(std::size_t i) const { return points_[i].time; }  // in the time unit
  double TimeSec(std::size_t i) const;
  double Weight(std::size_t i) const;                          // 1 when used in the fit, else 0
  double YValue(std::size_t i) const { return points_[i].y; }  // in the level unit
  // The fitted Y in centimetres: e^(slope × seconds + intercept), or 0 where
  // that exponent is at or below -30. The overflow fault when it does not fit
  // a double.
  double FitYcm(std::size_t i) const;

  // The texts of row i; empty where the summary's building has not made them.
  std::string_view TimeText(std::size_t i) const;
  std::string_view LevelText(std::size_t i) const;
  std::string_view FitCriterion(std::size_t i) const;  // "Use" or "Ignore"
  std::string YText(std::size_t i) const;
  std::string FitYText(std::size_t i) const;  // in the level unit
  // The same two texts written at `out`, which has room for
  // kNumberTextCapacity characters; the end of the text.
  char* WriteYText(std::size_t i, char* out) const;
  char* WriteFitYText(std::size_t i, char* out) const;

 private:
  std::string_view Cell(std::size_t i, int column) const;

  RecoveryPoints points_;
  std::vector<std::uint8_t> weights_;
  std::optional<TimeUnit> time_unit_;
  double slope_ = 0;
  double intercept_ = 0;
  std::shared_ptr<const toolkit::CellTexts> texts_;
  // The first row without a Y text, or a fitted-Y text.
  std::size_t y_texts_end_ = 0;
  std::size_t fit_y_texts_end_ = 0;
  std::optional<LengthUnit> level_unit_;
  bool fit_criteria_made_ = false;
};

}  // namespace quenzo::model
