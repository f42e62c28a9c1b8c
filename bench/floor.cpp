// The floor under a results file: the least any program must do to turn a
// project file of readings into a table of as many lines, measured on the
// same machine in the same run as the batch tool. It reads the file whole,
// and in blocks of lines on the pool parses each reading's time and level
// and formats a line per reading (the two texts, a mark, the change in head
// and a fitted value); it writes the blocks in order while the next are
// formatted, and flushes the file to the disk. It checks nothing a real run
// checks.
//   floor PROJECT OUTPUT [--no-sync]
#include <fcntl.h>
#include <oneapi/tbb/parallel_pipeline.h>
#include <sys/stat.h>
#include <unistd.h>

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>

namespace {

constexpr std::string_view kReadingHead = "\"RECDATA\",\"DATAPOINT\",\"";
constexpr std::size_t kBlockBytes = 256 << 10;

std::string ReadWhole(const char* path) {
  const int handle = ::open(path, O_RDONLY | O_CLOEXEC);
  struct stat status {};
  if (handle < 0 || ::fstat(handle, &status) != 0) return {};
  std::string bytes(static_cast<std::size_t>(status.st_size), '\0');
  std::size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t count = ::read(handle, bytes.data() + done, bytes.size() - done);
    if (count <= 0) break;
    done += static_cast<std::size_t>(count);
  }
  ::close(handle);
  bytes.resize(done);
  return bytes;
}

void Cell(std::string& line, std::string_view text, std::size_t width) {
  line += text;
  line.append(text.size() < width ? width - text.size() : 1, ' ');
}

void Number(std::string& line, double value, std::size_t width) {
  char text[32];
  const auto [end, error] =
      std::to_chars(text, text + sizeof text, value, std::chars_format::general, 6);
  Cell(line, std::string_view(text, static_cast<std::size_t>(end - text)), width);
}

double Parsed(std::string_view text) {
  double value = 0;
  std::from_chars(text.data(), text.data() + text.size(), value);
  return value;
}

// Calls line(time, level) for the readings among `bytes`, in order.
template <typename Line>
void ForEachReading(std::string_view bytes, Line line) {
  for (std::size_t at = bytes.find(kReadingHead); at != std::string_view::npos;
       at = bytes.find(kReadingHead, at)) {
    at += kReadingHead.size();
    const std::size_t time_end = bytes.find('"', at);
    if (time_end == std::string_view::npos) return;
    const std::size_t level_start = time_end + 3;
    const std::size_t level_end = bytes.find('"', level_start);
    if (level_end == std::string_view::npos) return;
    line(bytes.substr(at, time_end - at), bytes.substr(level_start, level_end - level_start));
    at = level_end;
  }
}

// The table lines of the readings among `bytes`.
std::string Lines(std::string_view bytes, double first_level) {
  std::string lines;
  lines.reserve(bytes.size() * 13 / 10);
  ForEachReading(bytes, [&](std::string_view time, std::string_view level) {
    Cell(lines, time, 14);
    Cell(lines, level, 20);
    Cell(lines, "Use", 15);
    Number(lines, Parsed(level) - first_level + 2, 15);
    Number(lines, 2 * std::exp(-0.00005 * Parsed(time)), 0);
    lines += "\r\n";
  });
  return lines;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) {
    std::fprintf(stderr, "usage: floor PROJECT OUTPUT [--no-sync]\n");
    return 2;
  }
  const bool sync = !(argc > 3 && std::strcmp(argv[3], "--no-sync") == 0);
  const std::string bytes = ReadWhole(argv[1]);
  // The first reading's level, which the changes in head are taken from.
  std::optional<double> first_level;
  const std::size_t first_line = bytes.find(kReadingHead);
  ForEachReading(std::string_view(bytes).substr(
                     first_line == std::string::npos ? bytes.size() : first_line,
                     bytes.find('\n', first_line) - first_line),
                 [&](std::string_view, std::string_view level) { first_level = Parsed(level); });
  if (!first_level) {
    std::fprintf(stderr, "floor: no readings in %s\n", argv[1]);
    return 1;
  }
  const int out = ::open(argv[2], O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
  if (out < 0) {
    std::perror(argv[2]);
    return 1;
  }
  // Blocks of whole lines.
  std::size_t next = 0;
  bool written = true;
  using oneapi::tbb::filter_mode;
  oneapi::tbb::parallel_pipeline(
      64,
      oneapi::tbb::make_filter<void, std::string_view>(
          filter_mode::serial_in_order,
          [&](oneapi::tbb::flow_control& control) -> std::string_view {
            if (next == bytes.size()) {
              control.stop();
              return {};
            }
            std::size_t end = bytes.find('\n', std::min(bytes.size(), next + kBlockBytes));
            end = end == std::string::npos ? bytes.size() : end + 1;
            const std::string_view block = std::string_view(bytes).substr(next, end - next);
            next = end;
            return block;
          }) &
          oneapi::tbb::make_filter<std::string_view, std::string>(
              filter_mode::parallel,
              [&](std::string_view block) { return Lines(block, *first_level); }) &
          oneapi::tbb::make_filter<std::string, void>(
              filter_mode::serial_in_order, [&](const std::string& lines) {
                written = written && ::write(out, lines.data(), lines.size()) ==
                                         static_cast<ssize_t>(lines.size());
              }));
  if (sync && ::fdatasync(out) != 0) written = false;
  if (::close(out) != 0 || !written) {
    std::perror(argv[2]);
    return 1;
  }
  return 0;
}
