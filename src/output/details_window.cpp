/*
 * Shows the summary in the details window by copying its text and filling the grid from its table.
 */
#include "output/details_window.h"

namespace quenzo::output {

void FillDetailsWindow(model::Session& session) {
  session.details_text = session.summary.details_text;
  session.details_grid.Fill(session.summary.results_table);
}

}  // namespace quenzo::output
