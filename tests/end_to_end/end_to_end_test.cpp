// The real program on a real X server, driven as a user drives it: mouse
// clicks and key strokes go through the X server (xdotool), and a probe
// loaded into the program says where its widgets are and what they show.
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLocalSocket>
#include <QPoint>
#include <QProcess>
#include <QProcessEnvironment>
#include <QStringList>
#include <QThread>
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>

#include "actions/click_compute_k.h"
#include "actions/grid_clipboard.h"
#include "actions/menu_commands.h"
#include "actions/print_save_results.h"
#include "actions/select_tab.h"
#include "files/project_file_writer.h"
#include "letter_keys.h"
#include "model/project_record.h"
#include "model/reset_project.h"
#include "model/session.h"
#include "support/shown_boxes.h"
#include "toolkit/headless_desktop.h"

namespace quenzo::end_to_end {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

// QUENZO_SCALE runs the program scaled, as on a HiDPI screen ("2" for 200 %),
// with its screenshots in a folder of their own.
const QString kScale = qEnvironmentVariable("QUENZO_SCALE", QStringLiteral("1"));
const QString kScreenshots = kScale == QLatin1String("1")
                                 ? QStringLiteral(QUENZO_SCREENSHOT_DIR)
                                 : QStringLiteral(QUENZO_SCREENSHOT_DIR "/scale-%1").arg(kScale);

std::string Bytes(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

bool WaitFor(const std::function<bool()>& done, std::chrono::milliseconds limit = 10s) {
  const auto end = std::chrono::steady_clock::now() + limit;
  while (!done()) {
    if (std::chrono::steady_clock::now() > end) return false;
    QThread::msleep(50);
  }
  return true;
}

// A new project holding only the complete-run example's readings: every
// other field is the user's to enter.
void WriteStartFile(const fs::path& path) {
  toolkit::HeadlessDesktop desktop;
  model::Session example;
  actions::OpenFile(example, desktop, QUENZO_EXAMPLES_DIR "/complete_run.qz2");
  model::Session start;
  quenzo::testing::Shown(desktop, model::ResetProject(start));
  start.record.readings = example.record.readings;
  quenzo::testing::SavedAsking(desktop, start, path.string());
  ASSERT_TRUE(desktop.Messages().empty());
}

// The results file of the complete-run example, as the program writes it.
std::string ExampleResultsFile(const fs::path& path) {
  toolkit::HeadlessDesktop desktop;
  model::Session example;
  actions::OpenFile(example, desktop, QUENZO_EXAMPLES_DIR "/complete_run.qz2");
  actions::SelectTab(example, desktop, model::Panel::kComputeConductivity);
  actions::ClickComputeK(example, desktop);
  EXPECT_EQ(actions::SaveResultsFile(example, desktop, path.string()).ending,
            actions::Ending::kCompleted);
  EXPECT_TRUE(desktop.Messages().empty());
  return Bytes(path);
}

// The X clipboard, as another program (a spreadsheet) gives and takes it.
void PutOnXClipboard(const std::string& text) {
  QProcess xclip;
  // xclip leaves a child behind to hand the text over, until another
  // program takes the clipboard.
  xclip.setStandardOutputFile(QProcess::nullDevice());
  xclip.setStandardErrorFile(QProcess::nullDevice());
  xclip.start(QStringLiteral("xclip"), {QStringLiteral("-selection"), QStringLiteral("clipboard"),
                                        QStringLiteral("-i")});
  ASSERT_TRUE(xclip.waitForStarted()) << "needs xclip (scripts/dev installs it)";
  xclip.write(text.data(), static_cast<qint64>(text.size()));
  xclip.closeWriteChannel();
  ASSERT_TRUE(xclip.waitForFinished());
}

std::string XClipboard() {
  QProcess xclip;
  xclip.start(QStringLiteral("xclip"), {QStringLiteral("-selection"), QStringLiteral("clipboard"),
                                        QStringLiteral("-o")});
  if (!xclip.waitForFinished()) return "xclip did not answer";
  return xclip.readAllStandardOutput().toStdString();
}

struct Entry {
  const char* field;  // the text box, named by its record key
  const char* text;
};

// The program under test, with the probe loaded into it.
class Program {
 public:
  Program(const fs::path& folder, const fs::path& file) {
    const QString socket = QString::fromStdString((folder / "probe").string());
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_PLUGIN_PATH"), QStringLiteral(QUENZO_PROBE_PLUGINS));
    environment.insert(QStringLiteral("QT_QPA_GENERIC_PLUGINS"), QStringLiteral("quenzoprobe"));
    environment.insert(QStringLiteral("QUENZO_PROBE_SOCKET"), socket);
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    environment.insert(QStringLiteral("LC_ALL"), QStringLiteral("de_DE.UTF-8"));
    environment.insert(QStringLiteral("QT_SCALE_FACTOR"), kScale);
    process_.setProcessEnvironment(environment);
    process_.setProcessChannelMode(QProcess::ForwardedChannels);
    process_.start(QStringLiteral(QUENZO_PROGRAM), {QString::fromStdString(file.string())});
    process_.waitForStarted();
    WaitFor([&] {
      socket_.connectToServer(socket);
      return socket_.waitForConnected(100);
    });
  }
  ~Program() {
    process_.kill();
    process_.waitForFinished();
  }

  bool Connected() const { return socket_.state() == QLocalSocket::ConnectedState; }
  // Whether the program ended by itself, with exit status 0, within 10 s.
  bool EndedCleanly() {
    return process_.waitForFinished(10000) && process_.exitStatus() == QProcess::NormalExit &&
           process_.exitCode() == 0;
  }

  std::string Ask(const QString& request) {
    socket_.write(request.toUtf8() + '\n');
    socket_.flush();
    while (!socket_.canReadLine()) {
      if (!socket_.waitForReadyRead(5000)) return "no answer";
    }
    return socket_.readLine().chopped(1).toStdString();
  }

  // The centre of a widget, or of a tab of a tab bar, on the screen.
  QPoint Centre(const QString& request) {
    const QStringList rect = QString::fromStdString(Ask(request)).split(u' ');
    if (rect.size() != 4) return {-1, -1};
    return {rect[0].toInt() + rect[2].toInt() / 2, rect[1].toInt() + rect[3].toInt() / 2};
  }

  void Click(const QString& name) { ClickOnceShown(QStringLiteral("rect ") + name); }
  // A cell of a grid by the view's row and column.
  void ClickCell(const QString& view, int row, int column) {
    ClickOnceShown(QStringLiteral("cell %1 %2 %3").arg(view).arg(row).arg(column));
  }
  std::string CellText(const QString& view, int row, int column) {
    return Ask(QStringLiteral("celltext %1 %2 %3").arg(view).arg(row).arg(column));
  }
  void ClickTab(int index) { ClickOnceShown(QStringLiteral("tab TabStrip2 %1").arg(index)); }
  // Clicks into a text box and types, as a user replacing its text would,
  // and waits until the box shows what was typed.
  void Enter(const QString& name, const QString& text) {
    ASSERT_EQ(GiveLettersKeys(text), "");
    Click(name);
    Xdo({QStringLiteral("key"), QStringLiteral("ctrl+a")});
    Type(text);
    const std::string typed = text.toStdString();
    EXPECT_TRUE(WaitFor([&] { return Ask(QStringLiteral("text ") + name) == typed; }))
        << name.toStdString() << " shows \"" << Ask(QStringLiteral("text ") + name)
        << "\" after typing \"" << typed << "\"";
  }
  // One key or several, separated by blanks ("shift+Down Tab").
  void Keys(const QString& keys) { Xdo(QStringList{QStringLiteral("key")} + keys.split(u' ')); }

  // Saves a screenshot of the window, which must show every control whole
  // and none on another.
  void Shot(const QString& window, const QString& file) {
    QDir().mkpath(kScreenshots);
    EXPECT_EQ(Ask(QStringLiteral("shot %1 %2/%3").arg(window, kScreenshots, file)), "ok")
        << file.toStdString();
    EXPECT_EQ(Ask(QStringLiteral("faults ") + window), "none") << file.toStdString();
  }

 private:
  // The program may not have taken the click before that showed what is
  // clicked now (a panel behind a tab): the centre is asked for until it is
  // on the screen.
  void ClickOnceShown(const QString& request) {
    QPoint point;
    WaitFor([&] {
      point = Centre(request);
      return point.x() >= 0;
    });
    ASSERT_GE(point.x(), 0) << request.toStdString() << " is not on the screen";
    ClickAt(point);
  }
  void ClickAt(QPoint point) {
    Xdo({QStringLiteral("mousemove"), QString::number(point.x()), QString::number(point.y()),
         QStringLiteral("click"), QStringLiteral("1")});
    // Let the program take the click before the next event.
    QThread::msleep(150);
  }
  static void Type(const QString& text) {
    if (text.isEmpty()) return;
    Xdo({QStringLiteral("type"), QStringLiteral("--delay"), QStringLiteral("30"), text});
  }
  static void Xdo(const QStringList& arguments) {
    EXPECT_EQ(QProcess::execute(QStringLiteral("xdotool"), arguments), 0)
        << arguments.join(u' ').toStdString();
  }

  QProcess process_;
  QLocalSocket socket_;
};

class EndToEndTest : public ::testing::Test {
 protected:
  void SetUp() override {
    if (qEnvironmentVariableIsEmpty("DISPLAY")) GTEST_FAIL() << "needs an X server (xvfb-run)";
    fs::remove_all(folder_);
    fs::create_directories(folder_);
  }
  void TearDown() override { fs::remove_all(folder_); }

  int argc_ = 1;
  char name_[16] = "end-to-end";
  char* argv_[2] = {name_, nullptr};
  QCoreApplication application_{argc_, argv_};
  fs::path folder_ = fs::temp_directory_path() /
                     ("quenzo-end-to-end-" + std::to_string(QCoreApplication::applicationPid()));
};

TEST_F(EndToEndTest, ACompleteRunEnteredInThePanelsSavesTheExample) {
  const fs::path project = folder_ / "complete_run.qz2";
  WriteStartFile(project);
  Program program(folder_, project);
  ASSERT_TRUE(program.Connected()) << "the program did not start with its probe";
  ASSERT_TRUE(WaitFor([&] { return program.Ask("visible MainForm") == "1"; }));
  EXPECT_EQ(program.Ask("text SITENAME"), "") << "only the readings are given";

  const Entry site[] = {{"SITENAME", "Example Service Station"}, {"SITEADD", "12 Main Street"},
                        {"SITECITY", "Springfield"},  {"SITESTATE", "IL"},
                        {"SITEZIP", "62701"},         {"CFNAME", "Hydro Conseil Société"}};
  for (const Entry& entry : site) program.Enter(entry.field, entry.text);
  EXPECT_EQ(program.Ask("text CFNAME"), "Hydro Conseil Société");
  program.Shot("MainForm", "panel_1_site_id.png");

  program.ClickTab(1);
  const Entry well[] = {{"WELLLABEL", "MW-1"}, {"TESTDATE", "05/14/2024"}};
  for (const Entry& entry : well) program.Enter(entry.field, entry.text);
  program.Shot("MainForm", "panel_2_well_test_id.png");

  program.ClickTab(2);
  const Entry geometry[] = {{"H", "20"}, {"LW", "10"}, {"LE", "5"},
                            {"DW", "8"}, {"DC", "2"},  {"DP", "0"}};
  for (const Entry& entry : geometry) program.Enter(entry.field, entry.text);
  EXPECT_EQ(program.Ask("text H"), "20");
  program.Shot("MainForm", "panel_3_well_geometry.png");

  program.ClickTab(3);
  // The time units: the list opens on sec; the entry below it is min.
  program.Click("RecDatTimeUnitsDDL");
  program.Keys("Down");
  program.Keys("Return");
  EXPECT_TRUE(WaitFor([&] { return program.Ask("text RecDatTimeUnitsDDL") == "min"; }))
      << program.Ask("text RecDatTimeUnitsDDL");
  program.Enter("PRESLUG", "10");
  program.Shot("MainForm", "panel_4_recovery_data.png");

  program.ClickTab(4);
  ASSERT_TRUE(WaitFor(
      [&] { return program.Ask("visible CmdComputeK") == "1" || program.Ask("modal") != "none"; }));
  EXPECT_EQ(program.Ask("modal"), "none") << "the preparation found nothing wrong";
  program.Click("CmdComputeK");
  EXPECT_TRUE(WaitFor([&] { return program.Ask("text ComputedKLabel").find("0.816") != std::string::npos; }))
      << program.Ask("text ComputedKLabel");
  program.Shot("MainForm", "panel_5_compute_k.png");

  struct Opening {
    const char* button;
    QString window;
  };
  // Print The Plot last, so that it is the one in front.
  const Opening openings[] = {{"CmdPrtSummary", QStringLiteral("PrtResults")},
                              {"CmdDetails", QStringLiteral("ComputedYFrm")},
                              {"CmdPrintPlot", QStringLiteral("PrtPlotFrm")}};
  for (const Opening& opening : openings) {
    program.Click(opening.button);
    EXPECT_TRUE(WaitFor([&] { return program.Ask("visible " + opening.window) == "1"; }))
        << opening.window.toStdString();
    EXPECT_EQ(program.Ask("modal"), "none")
        << opening.window.toStdString() << " does not block the main window";
    program.Shot(opening.window, QStringLiteral("window_%1.png").arg(opening.window));
    if (opening.window != QLatin1String("PrtResults")) continue;
    // Save to File, OK, and a name typed into the save dialog: the results
    // file is written and the dialog stays open.
    const fs::path results = folder_ / "complete_run.res";
    program.Click("Option1_1");
    program.Click("CmdPrtResults");
    ASSERT_TRUE(WaitFor([&] { return program.Ask("modal") != "none"; })) << "no save dialog";
    program.Shot("modal", "window_PrtResults_save_dialog.png");
    program.Enter("modal/fileNameEdit", QString::fromStdString(results.string()));
    program.Keys("Return");
    EXPECT_TRUE(WaitFor([&] { return fs::exists(results) && program.Ask("modal") == "none"; }));
    EXPECT_EQ(Bytes(results), ExampleResultsFile(folder_ / "expected.res"));
    EXPECT_EQ(program.Ask("visible PrtResults"), "1");
    // Preview… shows the report's two pages beside the dialog.
    program.Click("CmdPreview");
    EXPECT_TRUE(WaitFor([&] { return program.Ask("visible PrintPreview") == "1"; }));
    EXPECT_EQ(program.Ask("text PageCountLbl").rfind("2 pages ", 0), 0u)
        << program.Ask("text PageCountLbl");
    program.Shot("PrintPreview", "print_preview.png");
    program.Click("CmdClosePreview");
  }

  // The plot's first title is typed into Print The Plot, which stays open
  // beside the main window; then the project is saved from the main window.
  program.Enter("PlotText_0", "Slug test MW-1");
  EXPECT_EQ(program.Ask("text PlotText_0"), "Slug test MW-1");
  program.Click("CmdComputeK");
  // F1 opens the user guide in a window of its own; a click brings the main
  // window back to the front.
  program.Keys("F1");
  EXPECT_TRUE(WaitFor([&] { return program.Ask("visible HelpWindow") == "1"; }));
  program.Shot("HelpWindow", "help_window.png");
  program.Click("CmdCloseHelp");
  program.Click("CmdComputeK");
  const std::string before = Bytes(project);
  program.Keys("ctrl+s");
  EXPECT_TRUE(WaitFor([&] { return Bytes(project) != before; }));
  EXPECT_EQ(Bytes(project), Bytes(QUENZO_EXAMPLES_DIR "/complete_run.qz2"));

  // File > Exit from the keyboard asks its question; OK ends the program
  // with all its windows.
  program.Keys("alt+f");
  QThread::msleep(300);
  program.Keys("x");
  EXPECT_TRUE(WaitFor([&] { return program.Ask("modal") == "Confirm Exit"; }));
  program.Keys("Return");
  EXPECT_TRUE(program.EndedCleanly());
}

TEST_F(EndToEndTest, LinesPastedThroughTheXClipboardCopyBackInTheProgramsForm) {
  // Lines as an editor or a terminal puts them on the clipboard.
  const std::string sheet = "0.5\t12.5\n1\t11\n2\t10.4\n";
  // What the program puts on the clipboard for those three readings.
  toolkit::HeadlessDesktop desktop;
  model::Session expected;
  desktop.SetClipboardText(sheet);
  expected.record.readings.SetCurrent({1, 1});
  actions::PasteIntoGrid(expected.record.readings, desktop);
  expected.record.readings.SetSelectionEnd({3, 2});
  actions::CopySelection(expected.record.readings, desktop);
  ASSERT_EQ(desktop.ClipboardText(), sheet);

  const fs::path project = folder_ / "new.qz2";
  model::Session start;
  quenzo::testing::Shown(desktop, model::ResetProject(start));
  quenzo::testing::SavedAsking(desktop, start, project.string());
  Program program(folder_, project);
  ASSERT_TRUE(program.Connected()) << "the program did not start with its probe";
  ASSERT_TRUE(WaitFor([&] { return program.Ask("visible MainForm") == "1"; }));
  program.ClickTab(3);

  PutOnXClipboard(sheet);
  program.ClickCell(QStringLiteral("RecDatGrid"), 0, 1);
  program.Keys("ctrl+v");
  EXPECT_TRUE(WaitFor([&] { return program.CellText(QStringLiteral("RecDatGrid"), 2, 2) == "10.4"; }))
      << program.CellText(QStringLiteral("RecDatGrid"), 2, 2);
  // The pasted block is selected from the keyboard and copied back out.
  program.Keys("shift+Down shift+Down shift+Right");
  program.Keys("ctrl+c");
  EXPECT_TRUE(WaitFor([&] { return XClipboard() == desktop.ClipboardText(); })) << XClipboard();

  // Enter in the last row appends a row; typing, Tab and Enter go on from there.
  program.ClickCell(QStringLiteral("RecDatGrid"), 49, 2);
  program.Keys("Return");
  program.Keys("7 Tab 8 Return");
  EXPECT_TRUE(WaitFor([&] { return program.CellText(QStringLiteral("RecDatGrid"), 51, 0) == "52"; }));
  EXPECT_EQ(program.CellText(QStringLiteral("RecDatGrid"), 50, 0), "51");
  EXPECT_EQ(program.CellText(QStringLiteral("RecDatGrid"), 50, 1), "7");
  EXPECT_EQ(program.CellText(QStringLiteral("RecDatGrid"), 50, 2), "8");
  EXPECT_EQ(program.CellText(QStringLiteral("RecDatGrid"), 0, 1), "0.5") << "the paste stays";
  program.Shot("MainForm", "panel_4_recovery_data_edited.png");
}

}  // namespace
}  // namespace quenzo::end_to_end
