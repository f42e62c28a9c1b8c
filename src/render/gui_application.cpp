#include "render/gui_application.h"

#include <QGuiApplication>

#include <cstdlib>

namespace quenzo::render {

void EnsureGuiApplication() {
  if (QCoreApplication::instance() != nullptr) return;
  const char* platform = std::getenv("QT_QPA_PLATFORM");
  if (platform == nullptr || *platform == '\0') setenv("QT_QPA_PLATFORM", "offscreen", 1);
  // Qt keeps references to argc and argv for the application's lifetime.
  static int argc = 1;
  static char name[] = "quenzo";
  static char* argv[] = {name, nullptr};
  // Never destroyed: tearing a QGuiApplication down during static
  // destruction races Qt's own global teardown.
  new QGuiApplication(argc, argv);
}

}  // namespace quenzo::render
