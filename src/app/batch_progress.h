#pragma once

#include <atomic>
#include <chrono>
#include <cstdint>
#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

namespace quenzo::app {

// "quenzo-batch: 120 of 1000 files done, about 0:42 left"; without an
// estimate yet, the count alone.
std::string ProgressText(std::size_t done, std::size_t total,
                         std::optional<std::chrono::seconds> left);

// How far the run of one file has come: set by the thread that runs it, read
// by the one that draws the progress line.
struct RunProgress {
  enum class Step : int {
    kWaiting,
    kReading,
    kPreparing,
    kComputing,
    kWritingResults,
    kDrawingPlot,
    kWritingReport,
    kSaving,
  };
  std::atomic<Step> step{Step::kWaiting};
  std::atomic<std::uintmax_t> bytes_read{0};
};

// "run.qz2: 23 of 112 MB read", "run.qz2: computing K"; empty while the run
// waits to start.
std::string RunProgressText(const std::string& file, std::uintmax_t file_size,
                            RunProgress::Step step, std::uintmax_t bytes_read);

// The progress line of a long run whose standard error is a terminal: the
// files done of the total and the time left, rewritten in place. It is erased
// before any other line goes to standard error and at the end, so what
// remains there is exactly what a run without it writes. The time left is
// estimated from the input bytes done, so one large file weighs as much as
// many small ones. While a large file is the next to be done, the line also
// says how far its run has come: the bytes read, then the step it is at.
class BatchProgress {
 public:
  using Clock = std::chrono::steady_clock;

  // `on_terminal`: whether standard error is a terminal. Nothing is ever
  // written unless it is and the run is long: many files, or a large file.
  // `files` are the names of the files, as given.
  BatchProgress(std::ostream& err, bool on_terminal, std::vector<std::string> files,
                std::vector<std::uintmax_t> file_sizes, Clock::time_point start = Clock::now());
  BatchProgress(const BatchProgress&) = delete;
  BatchProgress& operator=(const BatchProgress&) = delete;
  ~BatchProgress() { Erase(); }

  static bool IsLong(const std::vector<std::uintmax_t>& file_sizes);
  // Whether the line is ever written.
  bool Shown() const { return shown_; }

  // Where the run of the file at `index` notes how far it has come; it
  // lives as long as this object.
  RunProgress& Run(std::size_t index) { return runs_[index]; }

  void FileDone(std::size_t index, Clock::time_point now = Clock::now());
  // Rewrites the line when it is due (at first, and then every tenth of a
  // second at most, erased or not in between) and its text has changed.
  void Redraw(Clock::time_point now = Clock::now());
  void Erase();

 private:
  std::ostream& err_;
  bool shown_;
  std::vector<std::string> files_;
  std::vector<std::uintmax_t> file_sizes_;
  std::vector<RunProgress> runs_;
  std::uintmax_t total_bytes_ = 0;
  std::uintmax_t done_bytes_ = 0;
  std::size_t done_files_ = 0;
  Clock::time_point start_;
  std::optional<Clock::time_point> drawn_at_;
  std::string drawn_;  // the line on the terminal, empty when there is none
};

}  // namespace quenzo::app
