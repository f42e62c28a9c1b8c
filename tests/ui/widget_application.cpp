#include "widget_application.h"

#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>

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
  // go to a test folder of their own, never to the user's, and one of this
  // process alone: ctest runs the tests side by side, and in a shared file
  // one test's last folder or recent files would show in another's.
  QStandardPaths::setTestModeEnabled(true);
  static QTemporaryDir settings_folder;
  QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settings_folder.path());
  return *application;
}

}  // namespace quenzo::ui
