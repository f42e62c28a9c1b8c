/*
 * Serves the rows of a run's results from shared points, weights and a fitted line, computing each
 * value at the call. Take() has to come first because it wipes the table; SetFit() then gives the
 * line, and the two Made methods release the fitted texts and criteria. Until then those texts
 * come back empty.
 */
#include "model/results_table.h"

#include <array>

#include "model/checked_math.h"
#include "model/number_text.h"
#include "model/project_record.h"
#include "model/recovery_table.h"

namespace quenzo::model {
namespace {

// A fitted ln(Y) at or below this counts as a fitted Y of 0.
constexpr double kLowestFittedLn = -30;

}  // namespace

void ResultsTable::clear() { *this = ResultsTable(); }

void ResultsTable::Take(const RecoveryTable& recovery) {
  *this = ResultsTable();
  // Starting from a fresh table also drops the previous run's line and fitted texts, so they
  // cannot show against the new points.
  points_ = recovery.points;
  weights_ = recovery.weights;
  time_unit_ = recovery.time_unit;
  texts_ = recovery.texts;
  y_texts_end_ = std::min(recovery.y_text_count, size());
}

void ResultsTable::SetFit(double slope, double intercept) {
  slope_ = slope;
  intercept_ = intercept;
}

void ResultsTable::MadeFitYTexts(std::size_t count, std::optional<LengthUnit> level_unit) {
  fit_y_texts_end_ = std::min(count, size());
  level_unit_ = level_unit;
}

double ResultsTable::TimeSec(std::size_t i) const { return ToSeconds(points_[i].time, time_unit_); }

double ResultsTable::Weight(std::size_t i) const { return i < weights_.size() ? weights_[i] : 0.0; }

double ResultsTable::FitYcm(std::size_t i) const {
  const double fitted_ln = slope_ * TimeSec(i) + intercept_;
  // With slope -0.5 and intercept 2, a point at 64 s gives -30 and so 0, while one at 62 s gives
  // e^-29.
  return fitted_ln > kLowestFittedLn ? Exp(fitted_ln) : 0.0;
}

std::string_view ResultsTable::Cell(std::size_t i, int column) const {
  const int row = points_[i].row;
  // Readings start at row 1, so a point left at row 0 has no text.
  if (!texts_ || row < 1 || row >= texts_->Rows()) return {};
  return texts_->Cell(row, column);
}

std::string_view ResultsTable::TimeText(std::size_t i) const { return Cell(i, kReadingTimeColumn); }

std::string_view ResultsTable::LevelText(std::size_t i) const {
  return Cell(i, kReadingLevelColumn);
}

std::string_view ResultsTable::FitCriterion(std::size_t i) const {
  if (!fit_criteria_made_) return {};
  // Weights are 1 or 0, so any threshold between them separates the two.
  return Weight(i) > 0.1 ? "Use" : "Ignore";
}

std::string ResultsTable::YText(std::size_t i) const {
  std::array<char, kNumberTextCapacity> text;
  return {text.data(), WriteYText(i, text.data())};
}

std::string ResultsTable::FitYText(std::size_t i) const {
  std::array<char, kNumberTextCapacity> text;
  return {text.data(), WriteFitYText(i, text.data())};
}

char* ResultsTable::WriteYText(std::size_t i, char* out) const {
  // Returning `out` unmoved means a text of no characters, which YText() turns into an empty
  // string.
  if (i >= y_texts_end_) return out;
  return WriteSingleGeneralText(ToSingle(points_[i].y), out);
}

char* ResultsTable::WriteFitYText(std::size_t i, char* out) const {
  if (i >= fit_y_texts_end_) return out;
  return WriteResultText(FromCentimetres(FitYcm(i), level_unit_), out);
}

}  // namespace quenzo::model
