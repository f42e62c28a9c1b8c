#include "files/field_reader.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

#include "files/file_error.h"
#include "files/windows_1252.h"
#include "model/fault.h"
#include "model/numeric_text.h"

namespace quenzo::files {
namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t'; }
bool IsLineEnd(char c) { return c == '\r' || c == '\n'; }
bool IsSeparator(char c) { return c == ',' || IsLineEnd(c); }

std::string_view WithoutTrailingBlanks(std::string_view text) {
  while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
  return text;
}

}  // namespace

class FieldReader::Source {
 public:
  // Opened without waiting, so that a FIFO is refused rather than waited on.
  explicit Source(const std::string& path)
      : path_(path), handle_(::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK)) {
    if (handle_ < 0) throw model::Fault(FaultForError(errno), path);
    struct stat status {};
    if (fstat(handle_, &status) != 0) Fail(FaultForError(errno));
    if (!S_ISREG(status.st_mode)) Fail(model::FaultCode::kPathFileAccess);
    size_ = static_cast<std::size_t>(status.st_size);
  }
  ~Source() { ::close(handle_); }
  Source(const Source&) = delete;
  Source& operator=(const Source&) = delete;

  std::size_t size() const { return size_; }

  // Appends the next piece of the file; false at its end.
  bool Read(std::string& bytes) {
    char buffer[1 << 16];
    for (;;) {
      const ssize_t count = ::read(handle_, buffer, sizeof buffer);
      if (count > 0) {
        bytes.append(buffer, static_cast<std::size_t>(count));
        return true;
      }
      if (count == 0) return false;
      if (errno != EINTR) throw model::Fault(FaultForError(errno), path_);
    }
  }

 private:
  [[noreturn]] void Fail(model::FaultCode code) {
    ::close(handle_);
    throw model::Fault(code, path_);
  }

  std::string path_;
  int handle_;
  std::size_t size_ = 0;
};

FieldReader::FieldReader(std::string bytes) : bytes_(std::move(bytes)) {}
FieldReader::FieldReader(FieldReader&&) noexcept = default;
FieldReader& FieldReader::operator=(FieldReader&&) noexcept = default;
FieldReader::~FieldReader() = default;

FieldReader FieldReader::Open(const std::string& path) {
  FieldReader reader = OpenLines(path, 0);
  reader.LoadRest();
  return reader;
}

FieldReader FieldReader::OpenLines(const std::string& path, int lines) {
  FieldReader reader{std::string()};
  reader.source_ = std::make_unique<Source>(path);
  reader.LoadLines(lines);
  return reader;
}

void FieldReader::LoadLines(int lines) {
  while (source_) {
    CountLineEnds(lines);
    if (line_ends_ >= lines) return;
    if (!source_->Read(bytes_)) source_.reset();
  }
}

void FieldReader::LoadRest() {
  if (!source_) return;
  bytes_.reserve(std::max(bytes_.size(), source_->size()));
  while (source_->Read(bytes_)) {
  }
  source_.reset();
}

void FieldReader::CountLineEnds(int lines) {
  while (counted_ < bytes_.size() && line_ends_ < lines) {
    const char c = bytes_[counted_];
    if (c == '\r') {
      if (counted_ + 1 == bytes_.size() && source_) return;
      ++line_ends_;
      ++counted_;
      if (counted_ < bytes_.size() && bytes_[counted_] == '\n') ++counted_;
    } else {
      if (c == '\n') ++line_ends_;
      ++counted_;
    }
  }
}

void FieldReader::RequireCharacter() const {
  if (AtEnd()) throw model::Fault(model::FaultCode::kInputPastEndOfFile);
}

void FieldReader::SkipBlanks() {
  while (!AtEnd() && IsBlank(bytes_[position_])) ++position_;
}

void FieldReader::ConsumeLineEnd() {
  const char first = bytes_[position_++];
  if (first == '\r' && !AtEnd() && bytes_[position_] == '\n') ++position_;
}

void FieldReader::SkipToSeparator() {
  while (!AtEnd() && !IsSeparator(bytes_[position_])) ++position_;
  if (AtEnd()) return;
  if (bytes_[position_] == ',') {
    ++position_;
  } else {
    ConsumeLineEnd();
  }
}

std::string FieldReader::ReadTextField() { return Windows1252ToUtf8(ReadFieldBytes()); }

std::string_view FieldReader::ReadTextView() {
  const std::string_view bytes = ReadFieldBytes();
  const bool ascii = std::all_of(bytes.begin(), bytes.end(),
                                 [](char c) { return static_cast<unsigned char>(c) < 0x80; });
  if (ascii) return bytes;
  converted_ = Windows1252ToUtf8(bytes);
  return converted_;
}

std::string_view FieldReader::ReadFieldBytes() {
  RequireCharacter();
  SkipBlanks();
  const std::string_view all(bytes_);
  if (AtEnd() || all[position_] != '"') {
    const std::size_t start = position_;
    while (!AtEnd() && !IsSeparator(all[position_])) ++position_;
    const std::string_view field = WithoutTrailingBlanks(all.substr(start, position_ - start));
    SkipToSeparator();
    return field;
  }
  ++position_;
  // Most values hold no quote: they are taken straight from the file's bytes.
  unquoted_.clear();
  std::size_t start = position_;
  std::string_view field;
  for (;;) {
    const std::size_t quote = all.find('"', position_);
    if (quote == std::string_view::npos) {
      position_ = all.size();
      field = all.substr(start);
      break;
    }
    if (quote + 1 < all.size() && all[quote + 1] == '"') {
      unquoted_.append(all.substr(start, quote + 1 - start));
      position_ = quote + 2;
      start = position_;
      continue;
    }
    position_ = quote + 1;
    field = all.substr(start, quote - start);
    break;
  }
  SkipToSeparator();
  if (unquoted_.empty()) return field;
  unquoted_.append(field);
  return unquoted_;
}

double FieldReader::ReadNumberField() {
  while (!AtEnd() && (IsBlank(bytes_[position_]) || IsLineEnd(bytes_[position_]))) ++position_;
  RequireCharacter();
  const std::size_t start = position_;
  while (!AtEnd() && !IsBlank(bytes_[position_]) && !IsSeparator(bytes_[position_])) ++position_;
  const std::string_view text = std::string_view(bytes_).substr(start, position_ - start);
  SkipBlanks();
  if (!AtEnd()) {
    if (bytes_[position_] == ',') {
      ++position_;
    } else if (IsLineEnd(bytes_[position_])) {
      ConsumeLineEnd();
    }
  }
  const std::optional<double> value = model::ParseNumber(text);
  if (!value) {
    throw model::Fault(model::FaultCode::kTypeMismatch, Windows1252ToUtf8(text.substr(0, 40)));
  }
  return *value;
}

std::string FieldReader::ReadLine() {
  RequireCharacter();
  const std::size_t start = position_;
  while (!AtEnd() && !IsLineEnd(bytes_[position_])) ++position_;
  const std::string_view line = std::string_view(bytes_).substr(start, position_ - start);
  if (!AtEnd()) ConsumeLineEnd();
  return Windows1252ToUtf8(line);
}

}  // namespace quenzo::files
