#pragma once

#include <functional>
#include <string_view>

#include "toolkit/headless_desktop.h"

namespace quenzo::testing {

// A headless desktop that takes a look at the session whenever it shows a
// box, so a test can tell what a view would show behind that box.
class WatchingDesktop : public toolkit::HeadlessDesktop {
 public:
  std::function<void()> on_box;

 protected:
  toolkit::Answer ShowMessageBox(std::string_view text, toolkit::Buttons buttons,
                                 std::string_view title) override {
    if (on_box) on_box();
    return HeadlessDesktop::ShowMessageBox(text, buttons, title);
  }
};

}  // namespace quenzo::testing
