#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "model/units.h"
#include "toolkit/cell_texts.h"

namespace quenzo::model {

// One row of the results table: the numbers of its point and of its fit.
// Its texts are made by the table when they are shown, printed or written.
struct ResultsTableRow {
  int row = 0;  // the readings grid row of the point, where its texts are; 0 for none
  double time_value = 0;
  double time_sec = 0;
  double weight = 0;
  double y_value = 0;
  double fit_y_cm = 0;
};

// The rows of a run's results table and what their texts are made from:
// the readings' texts the run's check kept, and how far the building of the
// summary made each kind of text. A copy shares the rows, so the details
// window keeps the table it showed at no cost; a change of shared rows
// makes the changed side its own copy first.
class ResultsTable {
 public:
  using Rows = std::vector<ResultsTableRow>;

  std::size_t size() const { return rows_->size(); }
  bool empty() const { return rows_->empty(); }
  const ResultsTableRow& operator[](std::size_t i) const { return (*rows_)[i]; }
  ResultsTableRow& operator[](std::size_t i) { return Own()[i]; }
  Rows::const_iterator begin() const { return rows_->begin(); }
  Rows::const_iterator end() const { return rows_->end(); }
  Rows::iterator begin() { return Own().begin(); }
  Rows::iterator end() { return Own().end(); }
  const ResultsTableRow& front() const { return rows_->front(); }
  void push_back(const ResultsTableRow& row) { Own().push_back(row); }
  void reserve(std::size_t count) { Own().reserve(count); }
  void resize(std::size_t count) { Own().resize(count); }
  void assign(std::size_t count, ResultsTableRow row) { Own().assign(count, row); }
  // Empty rows, and no texts made: shared rows are let go, not copied.
  void clear();

  // Where the rows' time and level texts are, and how many rows, from the
  // first, have a Y text (those whose point had one). When every row has
  // one, so has every row added later.
  void KeepTexts(std::shared_ptr<const toolkit::CellTexts> texts, std::size_t y_text_count);
  // The rows from the first up to `count` have their fitted-Y text, in
  // this unit; all of them, and rows added later, when `count` covers them.
  void MadeFitYTexts(std::size_t count, std::optional<LengthUnit> level_unit);
  // Every row has its fit criterion.
  void MadeFitCriteria() { fit_criteria_made_ = true; }

  // The texts of row i; empty where the summary's building has not made them.
  std::string_view TimeText(std::size_t i) const;
  std::string_view LevelText(std::size_t i) const;
  std::string_view FitCriterion(std::size_t i) const;  // "Use" or "Ignore"
  std::string YText(std::size_t i) const;
  std::string FitYText(std::size_t i) const;  // in the level unit

 private:
  Rows& Own();
  std::string_view Cell(std::size_t i, int column) const;

  std::shared_ptr<Rows> rows_ = std::make_shared<Rows>();
  std::shared_ptr<const toolkit::CellTexts> texts_;
  // The first row without a Y text, or a fitted-Y text.
  std::size_t y_texts_end_ = 0;
  std::size_t fit_y_texts_end_ = 0;
  std::optional<LengthUnit> level_unit_;
  bool fit_criteria_made_ = false;
};

}  // namespace quenzo::model
