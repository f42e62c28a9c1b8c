#pragma once

#include <QApplication>

#include <cstdlib>

namespace quenzo::bench {

// The one QApplication of a benchmark binary, made on first use; offscreen
// unless the caller's environment names a display platform.
inline QApplication& OffscreenApplication() {
  static int argc = 1;
  static char name[] = "quenzo_bench";
  static char* argv[] = {name, nullptr};
  if (std::getenv("QT_QPA_PLATFORM") == nullptr) setenv("QT_QPA_PLATFORM", "offscreen", 1);
  static QApplication* application = new QApplication(argc, argv);
  return *application;
}

}  // namespace quenzo::bench
