/*
 * Times opening and saving a project file of a million readings. A fixture writes the project into
 * a temporary folder of its own, and both benchmarks load it through the menu command's open, with
 * the headless desktop scripted to give the file name. That open is the timed step in one
 * benchmark and untimed preparation in the other.
 */
#include <benchmark/benchmark.h>
#include <stdlib.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "actions/menu_commands.h"
#include "files/project_file_writer.h"
#include "model/number_text.h"
#include "model/reset_project.h"
#include "model/session.h"
#include "toolkit/headless_desktop.h"

namespace {

using namespace quenzo;

constexpr int kReadings = 1'000'000;

// A project of a million readings, saved once by the program itself.
class MillionReadingProject {
 public:
  MillionReadingProject() {
    // mkdtemp writes the folder's final name over the X's, so it needs a string it can change.
    std::string pattern = (std::filesystem::temp_directory_path() / "quenzo-bench-XXXXXX").string();
    folder_ = mkdtemp(pattern.data());
    path_ = folder_ + "/million.qz2";
    toolkit::HeadlessDesktop desktop;
    model::Session session;
    model::ResetProject(session);
    // Row 0 gets no reading, hence one row more than there are readings. Times run from 0.5 to
    // 500000 while levels fall from 11.999999 to 11.
    session.record.readings.SetRows(kReadings + 1);
    for (int row = 1; row <= kReadings; ++row) {
      session.record.readings.SetCell(row, model::kReadingTimeColumn, model::DoubleGeneralText(row * 0.5));
      session.record.readings.SetCell(row, model::kReadingLevelColumn,
                                      model::DoubleGeneralText(12.0 - row * 1e-6));
    }
    files::SaveProjectFile(session, path_, [](std::string_view) { return true; });
  }
  // The saving benchmark puts its copy beside the project, so removing the folder takes that along
  // too.
  ~MillionReadingProject() { std::filesystem::remove_all(folder_); }
  const std::string& path() const { return path_; }

 private:
  std::string folder_;
  std::string path_;
};

void BM_OpenMillionReadingProject(benchmark::State& state) {
  // Static, so that the repetitions share one file and writing it stays out of the timed loop.
  static const MillionReadingProject project;
  toolkit::HeadlessDesktop desktop;
  for (auto _ : state) {
    model::Session session;
    desktop.ScriptFileName(project.path());
    actions::OpenProjectOrInputFile(session, desktop);
    // A failed or partial open ends the run here instead of counting as a fast one.
    if (session.record.ReadingRows() != kReadings + 25 || !desktop.Messages().empty()) {
      state.SkipWithError("the project did not read back whole");
      break;
    }
    benchmark::DoNotOptimize(session.record.readings);
  }
  state.counters["bytes"] = static_cast<double>(std::filesystem::file_size(project.path()));
}
BENCHMARK(BM_OpenMillionReadingProject)->Unit(benchmark::kMillisecond)->Repetitions(5)
    ->ReportAggregatesOnly(true);

void BM_SaveMillionReadingProject(benchmark::State& state) {
  static const MillionReadingProject project;
  toolkit::HeadlessDesktop desktop;
  model::Session session;
  desktop.ScriptFileName(project.path());
  actions::OpenProjectOrInputFile(session, desktop);
  const std::string copy = project.path() + ".copy";
  for (auto _ : state) files::SaveProjectFile(session, copy, [](std::string_view) { return true; });
}
BENCHMARK(BM_SaveMillionReadingProject)->Unit(benchmark::kMillisecond)->Repetitions(5)
    ->ReportAggregatesOnly(true);

}  // namespace
