#include "output/details_window.h"

namespace quenzo::output {

namespace {
constexpr int kTimeColumn = 0;
constexpr int kYColumn = 1;
constexpr int kFitYColumn = 2;
}  // namespace

void FillDetailsWindow(model::Session& session) {
  const model::ResultsSummary& summary = session.summary;
  session.details_text = summary.DetailsText;
  toolkit::TextGrid& grid = session.details_grid;
  grid.SetRows(1);
  grid.SetRows(summary.PointCount + 1);
  for (int row = 1; row <= summary.PointCount; ++row) {
    const model::ResultsTableRow& point = summary.ResultsTable[static_cast<std::size_t>(row - 1)];
    grid.SetCell(row, kTimeColumn, point.TimeText);
    grid.SetCell(row, kYColumn, point.YText);
    grid.SetCell(row, kFitYColumn, point.FitYText);
  }
}

}  // namespace quenzo::output
