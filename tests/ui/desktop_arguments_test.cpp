/*
 * Checks the command line of the window program at two levels. The first test passes argument
 * lists straight to ReadDesktopArguments and compares the action with the file or error it
 * returns. The second starts the built program through RunProgram, with the display settings of
 * the surrounding session taken away, and compares exit status, output and error text.
 */
#include "ui/desktop_arguments.h"

#include <QProcess>
#include <QProcessEnvironment>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "widget_application.h"

namespace quenzo::ui {
namespace {

using Action = DesktopArguments::Action;

TEST(DesktopArgumentsTest, ReadsHelpVersionAFileOrSaysWhatIsWrong) {
  struct Case {
    std::vector<std::string> arguments;
    Action action;
    // Which of the two it is depends on the action: the error for kUsageError, the file name
    // otherwise.
    std::string file_or_error;
  };
  // A lone "-" is a file name, and after "--" so is whatever follows, even "--help". The separator
  // does not start a new count: one file before it and one after are still two. Help also wins
  // over a version request that stands before it.
  const Case cases[] = {
      {{}, Action::kRun, ""},
      {{"site.qz2"}, Action::kRun, "site.qz2"},
      {{"-"}, Action::kRun, "-"},
      {{"--", "--help"}, Action::kRun, "--help"},
      {{"--", "-a.qz2"}, Action::kRun, "-a.qz2"},
      // Help wins wherever it stands, even among Qt's options not yet taken.
      {{"-platform", "offscreen", "--help"}, Action::kHelp, ""},
      {{"--version", "-h"}, Action::kHelp, ""},
      {{"site.qz2", "--version"}, Action::kVersion, ""},
      {{"--bogus"}, Action::kUsageError, "unknown option '--bogus'"},
      {{"a.qz2", "b.qz2"}, Action::kUsageError, "one FILE at most"},
      {{"a.qz2", "--", "b.qz2"}, Action::kUsageError, "one FILE at most"},
  };
  for (const Case& c : cases) {
    const DesktopArguments read = ReadDesktopArguments(c.arguments);
    // front() on an empty vector is undefined, so the case without arguments gets a label of its
    // own.
    const std::string shown = c.arguments.empty() ? "(none)" : c.arguments.front();
    EXPECT_EQ(read.action, c.action) << shown;
    EXPECT_EQ(c.action == Action::kUsageError ? read.error : read.file, c.file_or_error) << shown;
  }
}

struct ProgramRun {
  // The exit code, or -1 when the program did not end normally, so that a crash cannot match an
  // expected status.
  int status;
  QString out;
  QString err;
};

// The program itself, with no display and no platform chosen unless the
// case gives one.
ProgramRun RunProgram(const QStringList& arguments, const QProcessEnvironment& extra = {}) {
  QProcess program;
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  // A display of the surrounding session would let the program open its window and change the
  // result. The case's own variables go in after this removal, or they would be removed again.
  for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) {
    environment.remove(QString::fromLatin1(name));
  }
  for (const QString& name : extra.keys()) environment.insert(name, extra.value(name));
  program.setProcessEnvironment(environment);
  program.start(QStringLiteral(QUENZO_PROGRAM), arguments);
  EXPECT_TRUE(program.waitForFinished(30000));
  return {program.exitStatus() == QProcess::NormalExit ? program.exitCode() : -1,
          QString::fromUtf8(program.readAllStandardOutput()),
          QString::fromUtf8(program.readAllStandardError())};
}

// --help and --version answer without a display; without one the window
// program says so in one line and ends with status 1 instead of Qt's abort.
TEST(DesktopArgumentsTest, TheProgramAnswersAndEndsWithoutADisplay) {
  WidgetApplication();
  const ProgramRun help = RunProgram({QStringLiteral("--help")});
  EXPECT_EQ(help.status, 0);
  EXPECT_TRUE(help.out.startsWith(QStringLiteral("Usage: quenzo [OPTION]... [FILE]\n")));
  // The start is compared above as literal text; this ties the whole output to the function that
  // supplies it.
  EXPECT_EQ(help.out.toStdString(), DesktopUsage());
  EXPECT_EQ(help.err, QString());

  const ProgramRun version = RunProgram({QStringLiteral("--version")});
  EXPECT_EQ(version.status, 0);
  EXPECT_EQ(version.out, QStringLiteral("quenzo 3.0\n"));

  const QString no_display = QStringLiteral(
      "quenzo: no display; the batch tool quenzo-batch needs none.\n");
  QProcessEnvironment unreachable;
  unreachable.insert(QStringLiteral("DISPLAY"), QStringLiteral(":97"));
  QProcessEnvironment x11_chosen;
  x11_chosen.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
  // Three ways to be without a display: no variable set, a DISPLAY expected to have no server
  // behind it, and the xcb platform chosen with no DISPLAY at all.
  for (const QProcessEnvironment& environment : {QProcessEnvironment(), unreachable, x11_chosen}) {
    const ProgramRun run = RunProgram({QStringLiteral(QUENZO_EXAMPLES_DIR "/complete_run.qz2")},
                               environment);
    EXPECT_EQ(run.status, 1) << environment.toStringList().join(' ').toStdString();
    // An exact comparison, so a message of Qt's own beside the program's line would fail it.
    EXPECT_EQ(run.err, no_display) << environment.toStringList().join(' ').toStdString();
    EXPECT_EQ(run.out, QString());
  }

  QProcessEnvironment offscreen;
  // The offscreen platform needs no display, so the run gets to the unknown option and ends with
  // the usage status 2 instead of 1. Only the end of the error text is compared, which allows
  // other lines before it.
  offscreen.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
  const ProgramRun wrong = RunProgram({QStringLiteral("--bogus")}, offscreen);
  EXPECT_EQ(wrong.status, 2);
  EXPECT_TRUE(wrong.err.endsWith(
      QStringLiteral("quenzo: unknown option '--bogus'\nTry 'quenzo --help'.\n")))
      << wrong.err.toStdString();
}

}  // namespace
}  // namespace quenzo::ui
