#pragma once

#include <QApplication>

namespace quenzo::ui {

// The one QApplication of a test binary, made on first use and kept for the
// rest of the process.
QApplication& WidgetApplication();

}  // namespace quenzo::ui
