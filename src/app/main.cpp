// The desktop program: the main window over one session.
#include <QApplication>

#include <clocale>

#include "model/session.h"
#include "ui/main_window.h"
#include "ui/qt_desktop.h"

int main(int argc, char* argv[]) {
  QApplication application(argc, argv);
  // Qt takes the C library's locale from the environment; numbers are read
  // and written with '.' whatever it is.
  std::setlocale(LC_NUMERIC, "C");
  quenzo::ui::QtDesktop desktop;
  quenzo::model::Session session;
  quenzo::ui::MainForm window(session, desktop);
  desktop.SetMainWindow(&window);
  window.Start();
  return QApplication::exec();
}
