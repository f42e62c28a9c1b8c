#include "model/session.h"

#include "model/grid_headings.h"

namespace quenzo::model {

Session::Session() { SetUpGridHeadings(*this); }

void Session::SetListener(toolkit::ChangeListener& listener) {
  listener_ = &listener;
  record.SetListener(listener);
  check_grid.SetListener(listener);
  weight_grid.SetListener(listener);
  details_grid.SetListener(listener);
}

void Session::SetWindowTitle(std::string title) {
  window_title = std::move(title);
  listener_->TextChanged(toolkit::ShownText::kWindowTitle);
}

std::string WindowTitleFor(std::string_view path) {
  std::string title(kWindowTitle);
  title += "/ ";
  title += path;
  return title;
}

}  // namespace quenzo::model
