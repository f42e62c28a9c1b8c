// The desktop program: the main window over one session, and the project
// or older input file named on the command line opened at start.
#include <QApplication>
#include <QFile>
#include <QIcon>
#include <QStringList>

#include <clocale>
#include <cstdio>

#include "model/session.h"
#include "ui/main_window.h"
#include "ui/qt_desktop.h"

int main(int argc, char* argv[]) {
  QApplication application(argc, argv);
  // The desktop entry and the icon installed beside the program.
  QGuiApplication::setDesktopFileName(QStringLiteral("quenzo"));
  QApplication::setWindowIcon(QIcon::fromTheme(QStringLiteral("quenzo")));
  // Qt has taken its own options; what is left is at most the file to open.
  const QStringList arguments = QApplication::arguments();
  if (arguments.size() > 2) {
    std::fputs("usage: quenzo [FILE]\n", stderr);
    return 2;
  }
  // Qt takes the C library's locale from the environment; numbers are read
  // and written with '.' whatever it is.
  std::setlocale(LC_NUMERIC, "C");
  quenzo::ui::QtDesktop desktop;
  quenzo::model::Session session;
  quenzo::ui::MainForm window(session, desktop);
  desktop.SetMainWindow(&window);
  window.Start();
  if (arguments.size() == 2) window.OpenStartFile(QFile::encodeName(arguments[1]).toStdString());
  return QApplication::exec();
}
