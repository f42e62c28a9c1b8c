#pragma once

#include <QApplication>

namespace quenzo::ui {

// The one QApplication of a test binary, made on first use and kept for the
// rest of the process. It starts as a German user's would, with LC_ALL set
// to de_DE.UTF-8: Qt then sets the C library's locale from the environment,
// and every window test runs under a decimal comma (where that locale is
// installed).
QApplication& WidgetApplication();

}  // namespace quenzo::ui
