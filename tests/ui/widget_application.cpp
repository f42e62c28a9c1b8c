#include "widget_application.h"

#include <QStandardPaths>

#include <cstdlib>

namespace quenzo::ui {

QApplication& WidgetApplication() {
  static int argc = 1;
  static char name[] = "quenzo-ui-tests";
  static char* argv[] = {name, nullptr};
  setenv("LC_ALL", "de_DE.UTF-8", 1);
  // Never destroyed: tearing a QApplication down during static destruction
  // races Qt's own global teardown.
  static QApplication* application = new QApplication(argc, argv);
  // The user's settings of the window (its recent files, its last folder)
  // go to a test folder of their own, never to the user's.
  QStandardPaths::setTestModeEnabled(true);
  return *application;
}

}  // namespace quenzo::ui
