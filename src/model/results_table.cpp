#include "model/results_table.h"

#include "model/checked_math.h"
#include "model/number_text.h"
#include "model/project_record.h"

namespace quenzo::model {
namespace {

// Where the texts of the first `count` rows of `rows` end: nowhere when
// they are all the rows.
std::size_t TextsEnd(std::size_t count, std::size_t rows) {
  return count >= rows ? std::string::npos : count;
}

}  // namespace

void ResultsTable::clear() {
  if (rows_.use_count() > 1) {
    rows_ = std::make_shared<Rows>();
  } else {
    rows_->clear();
  }
  texts_.reset();
  y_texts_end_ = 0;
  fit_y_texts_end_ = 0;
  fit_criteria_made_ = false;
}

ResultsTable::Rows& ResultsTable::Own() {
  if (rows_.use_count() > 1) rows_ = std::make_shared<Rows>(*rows_);
  return *rows_;
}

void ResultsTable::KeepTexts(std::shared_ptr<const toolkit::CellTexts> texts,
                             std::size_t y_text_count) {
  texts_ = std::move(texts);
  y_texts_end_ = TextsEnd(y_text_count, size());
}

void ResultsTable::MadeFitYTexts(std::size_t count, std::optional<LengthUnit> level_unit) {
  fit_y_texts_end_ = TextsEnd(count, size());
  level_unit_ = level_unit;
}

std::string_view ResultsTable::Cell(std::size_t i, int column) const {
  const int row = (*rows_)[i].row;
  if (!texts_ || row < 1 || row >= texts_->Rows()) return {};
  return texts_->Cell(row, column);
}

std::string_view ResultsTable::TimeText(std::size_t i) const {
  return Cell(i, kReadingTimeColumn);
}

std::string_view ResultsTable::LevelText(std::size_t i) const {
  return Cell(i, kReadingLevelColumn);
}

std::string_view ResultsTable::FitCriterion(std::size_t i) const {
  if (!fit_criteria_made_) return {};
  return (*rows_)[i].weight > 0.1 ? "Use" : "Ignore";
}

std::string ResultsTable::YText(std::size_t i) const {
  if (i >= y_texts_end_) return {};
  return SingleGeneralText(ToSingle((*rows_)[i].y_value));
}

std::string ResultsTable::FitYText(std::size_t i) const {
  if (i >= fit_y_texts_end_) return {};
  return ResultText(FromCentimetres((*rows_)[i].fit_y_cm, level_unit_));
}

}  // namespace quenzo::model
