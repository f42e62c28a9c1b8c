// The desktop window's figures, on Qt's offscreen platform: start-up to the
// first shown window, opening a project of a million readings until its grid
// has painted, and Compute K/Plot on it until the plot has painted, with the
// memory the window holds per reading after that run; and each edit of a
// million-row readings grid until the grid has painted, with a scroll step
// after it and whether the current cell is in view. On an X server
// (xvfb-run with QT_QPA_PLATFORM=xcb) also the paste of a million-row
// spreadsheet that another program put on the real clipboard.
#include <QAbstractScrollArea>
#include <QApplication>
#include <QEvent>
#include <QProcess>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTabBar>
#include <QWidget>

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <memory>
#include <random>
#include <string>

#include <malloc.h>
#include <unistd.h>

#include "model/session.h"
#include "support/offscreen_application.h"
#include "support/recovering_well.h"
#include "toolkit/headless_desktop.h"
#include "ui/grid_view.h"
#include "ui/main_window.h"
#include "ui/panels/recovery_data_panel.h"
#include "ui/qt_desktop.h"

namespace {

using namespace quenzo;

constexpr int kReadings = 1'000'000;
constexpr int kRecoveryDataTab = 3;
constexpr int kComputeKTab = 4;

// Resident memory, once the heap has handed back what it no longer uses.
double ResidentBytes() {
  malloc_trim(0);
  long pages = 0, resident = 0;
  if (FILE* statm = std::fopen("/proc/self/statm", "r")) {
    if (std::fscanf(statm, "%ld %ld", &pages, &resident) != 2) resident = 0;
    std::fclose(statm);
  }
  return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE));
}

// Handles what the action left waiting until the widget has painted, as the
// event loop would before the user sees the result: a view may first lay
// itself out on a timer of its own. Fails the run if the widget was not
// painted within a few seconds.
void Paint(benchmark::State& state, QWidget& widget) {
  struct PaintCount : QObject {
    int paints = 0;
    bool eventFilter(QObject*, QEvent* event) override {
      paints += event->type() == QEvent::Paint;
      return false;
    }
  } count;
  // A grid paints its rows on its viewport.
  auto* scrolled = qobject_cast<QAbstractScrollArea*>(&widget);
  QWidget& surface = scrolled != nullptr ? *scrolled->viewport() : widget;
  surface.installEventFilter(&count);
  const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(5);
  do {
    QApplication::processEvents();
  } while (count.paints == 0 && std::chrono::steady_clock::now() < limit);
  surface.removeEventFilter(&count);
  if (count.paints == 0) state.SkipWithError("the widget was not painted");
}

template <typename Widget>
Widget& Find(const ui::MainForm& form, const char* name) {
  return *form.findChild<Widget*>(QString::fromUtf8(name));
}

// The window with no box that could wait for an answer.
struct Window {
  Window() : form(session, desktop) { form.Start(); }
  model::Session session;
  toolkit::HeadlessDesktop desktop;
  ui::MainForm form;
};

const std::string& MillionReadingProject() {
  static const std::string path = [] {
    const std::string file =
        (std::filesystem::temp_directory_path() / "quenzo-window-bench.qz2").string();
    quenzo::bench::WriteRecoveringWellProject(file, kReadings);
    return file;
  }();
  return path;
}

void BM_StartUpToFirstShownWindow(benchmark::State& state) {
  bench::OffscreenApplication();
  for (auto _ : state) {
    Window window;
    Paint(state, window.form);
    state.PauseTiming();
    // Closing is not part of starting.
    window.form.hide();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_StartUpToFirstShownWindow)->Unit(benchmark::kMillisecond);

void BM_OpenMillionReadingsUntilTheGridHasPainted(benchmark::State& state) {
  bench::OffscreenApplication();
  const std::string& path = MillionReadingProject();
  Window window;
  window.form.TabStrip().setCurrentIndex(kRecoveryDataTab);
  QApplication::processEvents();
  QWidget& grid = Find<QAbstractScrollArea>(window.form, "RecDatGrid");
  for (auto _ : state) {
    window.form.OpenStartFile(path);
    // Opening shows the first panel; the readings are on the fourth.
    window.form.TabStrip().setCurrentIndex(kRecoveryDataTab);
    Paint(state, grid);
    state.PauseTiming();
    window.form.TabStrip().setCurrentIndex(0);
    QApplication::processEvents();
    state.ResumeTiming();
  }
  state.counters["readings"] = window.session.record.ReadingRows();
}
BENCHMARK(BM_OpenMillionReadingsUntilTheGridHasPainted)->Unit(benchmark::kMillisecond);

void BM_ComputeKMillionReadingsUntilThePlotHasPainted(benchmark::State& state) {
  bench::OffscreenApplication();
  const std::string& path = MillionReadingProject();
  auto window = std::make_unique<Window>();
  QApplication::processEvents();
  const double before = ResidentBytes();
  window->form.OpenStartFile(path);
  const double opened = ResidentBytes();
  window->form.TabStrip().setCurrentIndex(kComputeKTab);
  QApplication::processEvents();
  const double prepared = ResidentBytes();
  QPushButton& compute = Find<QPushButton>(window->form, "CmdComputeK");
  QWidget& plot = Find<QWidget>(window->form, "Plot1");
  for (auto _ : state) {
    compute.click();
    Paint(state, plot);
  }
  // What the window and its session hold for the readings after the run,
  // and how much of it the open file and the preparation took.
  state.counters["bytes_per_reading"] = (ResidentBytes() - before) / kReadings;
  state.counters["opened"] = (opened - before) / kReadings;
  state.counters["prepared"] = (prepared - before) / kReadings;
  if (window->session.computed_k_label.empty()) state.SkipWithError("no K after Compute K/Plot");
  if (!window->desktop.Messages().empty()) state.SkipWithError(window->desktop.Messages()[0].text.c_str());
}
BENCHMARK(BM_ComputeKMillionReadingsUntilThePlotHasPainted)->Unit(benchmark::kMillisecond);

// A spreadsheet's text of a million readings in no order: a tab between
// the cells, CR LF after every row.
const std::string& MillionShuffledReadings() {
  static const std::string text = [] {
    std::mt19937 random(3);
    std::uniform_int_distribution<int> tenths(0, kReadings);
    std::string sheet;
    for (int row = 0; row < kReadings; ++row) {
      sheet += std::to_string(tenths(random) / 10.0) + "\t12.5\r\n";
    }
    return sheet;
  }();
  return text;
}

// One edit of the readings grid as a user makes it in the window, on a
// grid that `prepare` has set up (untimed).
struct GridEdit {
  const char* name;
  std::function<void(Window&)> prepare;
  std::function<void(Window&)> act;
};

void Click(Window& window, const char* button) { Find<QPushButton>(window.form, button).click(); }

// A million readings pasted at the top, the window on the Recovery Data tab.
void FillMillionReadings(Window& window) {
  window.session.record.Text(model::TextKey::PRESLUG) = "10";
  window.desktop.SetClipboardText(MillionShuffledReadings());
  window.session.record.readings.SetCurrent({1, 1});
  Click(window, "CmdRecDatPaste");
}

void TypeSeven(Window& window) {
  QKeyEvent key(QEvent::KeyPress, Qt::Key_7, Qt::NoModifier, QStringLiteral("7"));
  QApplication::sendEvent(&window.form.RecoveryData().ReadingsGrid(), &key);
}

const GridEdit kGridEdits[] = {
    {"Paste", [](Window& window) {
       window.desktop.SetClipboardText(MillionShuffledReadings());
       window.session.record.readings.SetCurrent({1, 1});
     },
     [](Window& window) { Click(window, "CmdRecDatPaste"); }},
    {"Sort", FillMillionReadings, [](Window& window) { Click(window, "CmdSortByTime"); }},
    {"DeleteHalfAMillionRows",
     [](Window& window) {
       FillMillionReadings(window);
       window.session.record.readings.SetCurrent({250'001, 1});
       window.session.record.readings.SetSelectionEnd({750'000, 2});
     },
     [](Window& window) { Click(window, "CmdRecDatDeleteRows"); }},
    {"InsertTenThousandRowsInTheMiddle",
     [](Window& window) {
       FillMillionReadings(window);
       window.session.record.readings.SetCurrent({500'000, 1});
       Click(window, "CmdInsertRows");
       Find<QLineEdit>(window.form, "RecDatInsertRowsText").setText(QStringLiteral("10000"));
     },
     [](Window& window) { Click(window, "CmdInsertRowsOK"); }},
    {"KeyTyped",
     [](Window& window) {
       FillMillionReadings(window);
       window.session.record.readings.SetCurrent({500'000, 2});
     },
     TypeSeven},
    // The check keeps the texts it read, shared with the grid: the first key
    // after it is the first change of the grid's own texts.
    {"KeyTypedAfterCheckData",
     [](Window& window) {
       FillMillionReadings(window);
       Click(window, "CmdRecDatCheckData");
       window.session.record.readings.SetCurrent({500'000, 2});
     },
     TypeSeven},
};

// The edit until the grid has painted. Then, untimed: whether the grid's
// current cell is in view, and one step of the scroll bar until painted.
void BM_WindowGridEditUntilTheGridHasPainted(benchmark::State& state, const GridEdit& edit) {
  bench::OffscreenApplication();
  double scroll_ms = 0;
  double current_in_view = 0;
  for (auto _ : state) {
    state.PauseTiming();
    auto window = std::make_unique<Window>();
    window->form.TabStrip().setCurrentIndex(kRecoveryDataTab);
    ui::GridView& grid = window->form.RecoveryData().ReadingsGrid();
    grid.setFocus();
    edit.prepare(*window);
    // What the preparation left waiting (a check grid of a million rows
    // lays itself out in steps) is done before the edit, as the window
    // would have done it long before the user's next key.
    for (int round = 0; round < 10; ++round) QApplication::processEvents();
    state.ResumeTiming();

    edit.act(*window);
    Paint(state, grid);
    if (state.error_occurred()) break;

    state.PauseTiming();
    const toolkit::CellPosition current = window->session.record.readings.Current();
    const QRect cell = grid.visualRect(grid.model()->index(current.row - 1, current.column));
    current_in_view += grid.viewport()->rect().contains(cell) ? 1 : 0;
    // The scroll range follows the new rows once the view has laid itself out.
    QApplication::processEvents();
    QScrollBar& scroll_bar = *grid.verticalScrollBar();
    const int scrolled = scroll_bar.value();
    const auto start = std::chrono::steady_clock::now();
    scroll_bar.triggerAction(QAbstractSlider::SliderSingleStepAdd);
    Paint(state, grid);
    if (state.error_occurred()) break;
    if (scroll_bar.value() == scrolled) {
      state.SkipWithError("the scroll step moved nothing");
      break;
    }
    scroll_ms += std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    if (!window->desktop.Messages().empty() && std::string_view(edit.name) != "Sort" &&
        std::string_view(edit.name) != "DeleteHalfAMillionRows") {
      state.SkipWithError(window->desktop.Messages()[0].text.c_str());
    }
    window.reset();
    state.ResumeTiming();
  }
  state.counters["scroll_step_ms"] = benchmark::Counter(scroll_ms, benchmark::Counter::kAvgIterations);
  state.counters["current_in_view"] =
      benchmark::Counter(current_in_view, benchmark::Counter::kAvgIterations);
}

[[maybe_unused]] const bool kGridEditsRegistered = [] {
  for (const GridEdit& edit : kGridEdits) {
    benchmark::RegisterBenchmark(
        (std::string("BM_WindowGridEditUntilTheGridHasPainted/") + edit.name).c_str(),
        BM_WindowGridEditUntilTheGridHasPainted, edit)
        ->Unit(benchmark::kMillisecond)
        // Each run sets up a window of a million rows: a few runs suffice.
        ->Iterations(3);
  }
  return true;
}();

// The spreadsheet's text on the X clipboard, as another program puts it
// there; xclip keeps it on offer until another program takes the clipboard.
bool PutOnXClipboard(const std::string& text) {
  QProcess xclip;
  xclip.setStandardOutputFile(QProcess::nullDevice());
  xclip.setStandardErrorFile(QProcess::nullDevice());
  xclip.start(QStringLiteral("xclip"), {QStringLiteral("-selection"), QStringLiteral("clipboard"),
                                        QStringLiteral("-i")});
  if (!xclip.waitForStarted()) return false;
  xclip.write(text.data(), static_cast<qint64>(text.size()));
  xclip.closeWriteChannel();
  return xclip.waitForFinished(-1) && xclip.exitCode() == 0;
}

void BM_WindowPasteFromTheXClipboardUntilTheGridHasPainted(benchmark::State& state) {
  bench::OffscreenApplication();
  if (QGuiApplication::platformName() != QLatin1String("xcb")) {
    state.SkipWithError("needs an X server: xvfb-run with QT_QPA_PLATFORM=xcb");
    return;
  }
  if (!PutOnXClipboard(MillionShuffledReadings())) {
    state.SkipWithError("needs xclip (scripts/dev installs it)");
    return;
  }
  for (auto _ : state) {
    state.PauseTiming();
    model::Session session;
    ui::QtDesktop desktop;
    auto form = std::make_unique<ui::MainForm>(session, desktop);
    desktop.SetMainWindow(form.get());
    form->Start();
    form->TabStrip().setCurrentIndex(kRecoveryDataTab);
    ui::GridView& grid = form->RecoveryData().ReadingsGrid();
    QApplication::processEvents();
    state.ResumeTiming();

    Find<QPushButton>(*form, "CmdRecDatPaste").click();
    Paint(state, grid);

    state.PauseTiming();
    if (session.record.ReadingRows() != kReadings) state.SkipWithError("the paste did not arrive");
    form.reset();
    state.ResumeTiming();
    if (state.error_occurred()) break;
  }
  state.counters["bytes"] = static_cast<double>(MillionShuffledReadings().size());
}
BENCHMARK(BM_WindowPasteFromTheXClipboardUntilTheGridHasPainted)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);

}  // namespace
