#include "output/details_window.h"

namespace quenzo::output {

namespace {
constexpr int kTimeColumn = 0;
constexpr int kYColumn = 1;
constexpr int kFitYColumn = 2;
}  // namespace

void FillDetailsWindow(model::Session& session) {
  const model::ResultsSummary& summary = session.summary;
  session.details_text = summary.details_text;
  toolkit::TextGrid& grid = session.details_grid;
  grid.SetRows(1);
  grid.SetRows(summary.point_count + 1);
  for (int row = 1; row <= summary.point_count; ++row) {
    const model::ResultsTableRow& point = summary.results_table[static_cast<std::size_t>(row - 1)];
    grid.SetCell(row, kTimeColumn, point.time_text);
    grid.SetCell(row, kYColumn, point.y_text);
    grid.SetCell(row, kFitYColumn, point.fit_y_text);
  }
}

}  // namespace quenzo::output
