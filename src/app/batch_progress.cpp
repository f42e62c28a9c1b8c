/*
 * Draws a single progress line over itself and estimates the time left from the share of the input
 * done. FileDone advances the counters; Redraw builds the line from them, the clock and, for a
 * large file, the RunProgress of its run; Erase blanks it. Only RunProgress is atomic, so
 * FileDone, Redraw and Erase must not run at the same time. Files have to be reported done in
 * their order, because the count of files done also serves as the index of the next one.
 */
#include "app/batch_progress.h"

#include <filesystem>
#include <numeric>
#include <ostream>

namespace quenzo::app {
namespace {

// A run of this many files, or of this many input bytes (about a million
// readings of an older input file, half a million of a project file), is
// long enough to be worth a progress line.
constexpr std::size_t kLongRunFiles = 100;
constexpr std::uintmax_t kLongRunBytes = 16 << 20;
constexpr auto kRedrawInterval = std::chrono::milliseconds(100);

std::string TwoDigits(long long value) {
  return (value < 10 ? "0" : "") + std::to_string(value);
}

// 0:42, 12:05, 1:02:03
std::string Duration(std::chrono::seconds left) {
  // 3723 seconds give 1 hour, 3723 / 60 % 60 = 2 minutes and 3 seconds, shown as "1:02:03".
  const long long total = left.count();
  const long long hours = total / 3600;
  const long long minutes = total / 60 % 60;
  const long long seconds = total % 60;
  if (hours > 0) return std::to_string(hours) + ":" + TwoDigits(minutes) + ":" + TwoDigits(seconds);
  return std::to_string(minutes) + ":" + TwoDigits(seconds);
}

// Whole millions of bytes, cut and not rounded: 1,999,999 bytes show as 1.
std::string Megabytes(std::uintmax_t bytes) { return std::to_string(bytes / 1000000); }

}  // namespace

std::string RunProgressText(const std::string& file, std::uintmax_t file_size,
                            RunProgress::Step step, std::uintmax_t bytes_read) {
  using Step = RunProgress::Step;
  const std::string name = std::filesystem::path(file).filename().string() + ": ";
  switch (step) {
    case Step::kWaiting: return "";
    case Step::kReading:
      return name + Megabytes(bytes_read) + " of " + Megabytes(file_size) + " MB read";
    case Step::kPreparing: return name + "preparing the analysis";
    case Step::kComputing: return name + "computing K";
    case Step::kWritingResults: return name + "writing the results file";
    case Step::kDrawingPlot: return name + "drawing the plot";
    case Step::kWritingReport: return name + "writing the report";
    case Step::kSaving: return name + "saving the project";
  }
  return "";
}

std::string ProgressText(std::size_t done, std::size_t total,
                         std::optional<std::chrono::seconds> left) {
  std::string text = "quenzo-batch: " + std::to_string(done) + " of " + std::to_string(total) +
                     (total == 1 ? " file" : " files") + " done";
  if (left) text += ", about " + Duration(*left) + " left";
  return text;
}

BatchProgress::BatchProgress(std::ostream& err, bool on_terminal, std::vector<std::string> files,
                             std::vector<std::uintmax_t> file_sizes, Clock::time_point start)
    : err_(err),
      shown_(on_terminal && IsLong(file_sizes)),
      files_(std::move(files)),
      file_sizes_(std::move(file_sizes)),
      runs_(file_sizes_.size()),
      total_bytes_(std::accumulate(file_sizes_.begin(), file_sizes_.end(), std::uintmax_t{0})),
      start_(start) {}

// The byte limit of 16,777,216 is held against each file alone, not the sum: 99 files of
// 16,000,000 bytes each are not a long run.
bool BatchProgress::IsLong(const std::vector<std::uintmax_t>& file_sizes) {
  if (file_sizes.size() >= kLongRunFiles) return true;
  for (const std::uintmax_t size : file_sizes) {
    if (size >= kLongRunBytes) return true;
  }
  return false;
}

void BatchProgress::FileDone(std::size_t index, Clock::time_point now) {
  ++done_files_;
  done_bytes_ += file_sizes_[index];
  Redraw(now);
}

void BatchProgress::Redraw(Clock::time_point now) {
  // Stopping once all files are done also keeps done_files_ a valid index for the lookups below.
  if (!shown_ || done_files_ == file_sizes_.size()) return;
  if (drawn_at_ && now - *drawn_at_ < kRedrawInterval) return;
  std::optional<std::chrono::seconds> left;
  // Files of unknown size (0 bytes) count as one byte each.
  const double done = static_cast<double>(done_bytes_) + static_cast<double>(done_files_);
  const double total = static_cast<double>(total_bytes_) + static_cast<double>(file_sizes_.size());
  if (done_files_ > 0) {
    const double elapsed = std::chrono::duration<double>(now - start_).count();
    // Elapsed time scaled by what is left over what is done, rounded to a second. With files of
    // 1000 and 3000 bytes, the first done after 10 s, done is 1001 and total 4002: 10 * 3001 /
    // 1001 is about 29.98, so 30 s.
    left = std::chrono::seconds(static_cast<long long>(elapsed * (total - done) / done + 0.5));
  }
  std::string text = ProgressText(done_files_, file_sizes_.size(), left);
  // A large file takes long enough for its own steps to be worth showing.
  if (file_sizes_[done_files_] >= kLongRunBytes) {
    const RunProgress& run = runs_[done_files_];
    const std::string steps = RunProgressText(files_[done_files_], file_sizes_[done_files_],
                                              run.step.load(), run.bytes_read.load());
    if (!steps.empty()) text += "; " + steps;
  }
  // Noted even if the text turns out unchanged, so the next attempt waits out the interval too.
  drawn_at_ = now;
  if (text == drawn_) return;
  // Blanks cover what is left of a longer line drawn before.
  const std::size_t blanks = drawn_.size() > text.size() ? drawn_.size() - text.size() : 0;
  err_ << '\r' << text << std::string(blanks, ' ') << '\r';
  err_.flush();
  drawn_ = std::move(text);
}

// Clearing drawn_ makes a second call do nothing and lets Redraw write the same text again.
// drawn_at_ stays, so an erased line does not come back before its interval is over.
void BatchProgress::Erase() {
  if (drawn_.empty()) return;
  err_ << '\r' << std::string(drawn_.size(), ' ') << '\r';
  err_.flush();
  drawn_.clear();
}

}  // namespace quenzo::app
