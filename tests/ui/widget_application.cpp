#include "widget_application.h"

namespace quenzo::ui {

QApplication& WidgetApplication() {
  static int argc = 1;
  static char name[] = "quenzo-ui-tests";
  static char* argv[] = {name, nullptr};
  // Never destroyed: tearing a QApplication down during static destruction
  // races Qt's own global teardown.
  static QApplication* application = new QApplication(argc, argv);
  return *application;
}

}  // namespace quenzo::ui
