// The desktop window's figures, on Qt's offscreen platform: start-up to the
// first shown window, opening a project of a million readings until its grid
// has painted, and Compute K/Plot on it until the plot has painted, with the
// memory the window holds per reading after that run.
#include <QAbstractScrollArea>
#include <QApplication>
#include <QEvent>
#include <QPushButton>
#include <QTabBar>
#include <QWidget>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include <malloc.h>
#include <unistd.h>

#include "model/session.h"
#include "support/recovering_well.h"
#include "toolkit/headless_desktop.h"
#include "ui/main_window.h"

namespace {

using namespace quenzo;

constexpr int kReadings = 1'000'000;
constexpr int kRecoveryDataTab = 3;
constexpr int kComputeKTab = 4;

QApplication& Application() {
  static int argc = 1;
  static char name[] = "window_bench";
  static char* argv[] = {name, nullptr};
  if (std::getenv("QT_QPA_PLATFORM") == nullptr) setenv("QT_QPA_PLATFORM", "offscreen", 1);
  static QApplication* application = new QApplication(argc, argv);
  return *application;
}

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

// Handles what the action left waiting, the widget's paint among it, as the
// event loop would before the user sees the result. Fails the run if the
// widget was not painted.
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
  QApplication::processEvents();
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
  Application();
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
  Application();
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
  Application();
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

}  // namespace
