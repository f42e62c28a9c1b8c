#include "model/session.h"

#include "model/grid_headings.h"

namespace quenzo::model {

Session::Session()
    : check_grid(2, 3, 1, 1),
      weight_grid(2, 4, 1, 3),
      details_grid(1, 3, 1, 2) {
  check_grid.NumberRows();
  weight_grid.NumberRows();
  SetUpGridHeadings(*this);
}

std::string WindowTitleFor(std::string_view path) {
  std::string title(kWindowTitle);
  title += "/ ";
  title += path;
  return title;
}

}  // namespace quenzo::model
