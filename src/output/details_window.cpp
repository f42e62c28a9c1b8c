#include "output/details_window.h"

#include <string_view>
#include <vector>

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
  if (summary.point_count == 0) return;
  // One block for all the rows, so a view hears of them once.
  std::vector<std::string_view> texts;
  texts.reserve(3 * static_cast<std::size_t>(summary.point_count));
  for (int row = 1; row <= summary.point_count; ++row) {
    const model::ResultsTableRow& point = summary.results_table[static_cast<std::size_t>(row - 1)];
    texts.push_back(point.time_text);
    texts.push_back(point.y_text);
    texts.push_back(point.fit_y_text);
  }
  grid.SetCells({1, kTimeColumn, summary.point_count, kFitYColumn}, texts);
}

}  // namespace quenzo::output
