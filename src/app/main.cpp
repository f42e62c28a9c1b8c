// The desktop program: the main window over one session, and the project
// or older input file named on the command line opened at start.
#include <QApplication>
#include <QFile>
#include <QIcon>
#include <QStringList>

#include <clocale>
#include <cstdio>
#include <string>
#include <vector>

#include "model/session.h"
#include "ui/desktop_application.h"
#include "ui/desktop_arguments.h"
#include "ui/main_window.h"
#include "ui/qt_desktop.h"

namespace {

// Prints what the arguments ask for when they ask for something other than
// the window: the exit status then, or -1 to go on.
int AnswerWithoutWindow(const quenzo::ui::DesktopArguments& arguments) {
  using Action = quenzo::ui::DesktopArguments::Action;
  switch (arguments.action) {
    case Action::kHelp:
      std::fputs(quenzo::ui::DesktopUsage().c_str(), stdout);
      return 0;
    case Action::kVersion:
      std::fputs(quenzo::ui::DesktopVersion().c_str(), stdout);
      return 0;
    case Action::kUsageError:
      std::fprintf(stderr, "quenzo: %s\nTry 'quenzo --help'.\n", arguments.error.c_str());
      return 2;
    case Action::kRun:
      break;
  }
  return -1;
}

}  // namespace

int main(int argc, char* argv[]) {
  // --help and --version answer before Qt looks for a display.
  const std::vector<std::string> raw(argv + 1, argv + argc);
  if (const quenzo::ui::DesktopArguments asked = quenzo::ui::ReadDesktopArguments(raw);
      asked.action != quenzo::ui::DesktopArguments::Action::kUsageError) {
    if (const int status = AnswerWithoutWindow(asked); status >= 0) return status;
  }
  const auto application = quenzo::ui::MakeDesktopApplication(argc, argv);
  // The user's settings (the recent files, the last folder) are kept under
  // this name.
  QCoreApplication::setOrganizationName(QStringLiteral("quenzo"));
  QCoreApplication::setApplicationName(QStringLiteral("quenzo"));
  // The desktop entry and the icon installed beside the program.
  QGuiApplication::setDesktopFileName(QStringLiteral("quenzo"));
  QApplication::setWindowIcon(QIcon::fromTheme(QStringLiteral("quenzo")));
  // Qt has taken its own options; what is left is at most the file to open.
  std::vector<std::string> left;
  for (const QString& argument : QApplication::arguments().mid(1)) {
    left.push_back(QFile::encodeName(argument).toStdString());
  }
  const quenzo::ui::DesktopArguments arguments = quenzo::ui::ReadDesktopArguments(left);
  if (const int status = AnswerWithoutWindow(arguments); status >= 0) return status;
  // Qt takes the C library's locale from the environment; numbers are read
  // and written with '.' whatever it is.
  std::setlocale(LC_NUMERIC, "C");
  quenzo::ui::QtDesktop desktop;
  quenzo::model::Session session;
  quenzo::ui::MainForm window(session, desktop);
  desktop.SetMainWindow(&window);
  window.Start();
  if (!arguments.file.empty()) window.OpenStartFile(arguments.file);
  return QApplication::exec();
}
