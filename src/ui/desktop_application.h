#pragma once

#include <QApplication>

#include <memory>

namespace quenzo::ui {

// The desktop program's one QApplication. When the window system cannot be
// reached (no display named, or one that does not answer), Qt would abort
// the program; instead it says "quenzo: no display; the batch tool
// quenzo-batch needs none." on standard error and ends with status 1.
// argc and argv must outlive the application, as Qt keeps them.
std::unique_ptr<QApplication> MakeDesktopApplication(int& argc, char** argv);

}  // namespace quenzo::ui
