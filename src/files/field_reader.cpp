#include "files/field_reader.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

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

class OpenFile {
 public:
  explicit OpenFile(const std::string& path) : handle_(::open(path.c_str(), O_RDONLY | O_CLOEXEC)) {
    if (handle_ < 0) throw model::Fault(FaultForError(errno), path);
  }
  ~OpenFile() { ::close(handle_); }
  OpenFile(const OpenFile&) = delete;
  OpenFile& operator=(const OpenFile&) = delete;
  int handle() const { return handle_; }

 private:
  int handle_;
};

}  // namespace

FieldReader::FieldReader(std::string bytes) : bytes_(std::move(bytes)) {}

FieldReader FieldReader::Open(const std::string& path) {
  OpenFile file(path);
  std::string bytes;
  struct stat status {};
  if (fstat(file.handle(), &status) == 0 && S_ISREG(status.st_mode) && status.st_size > 0) {
    bytes.reserve(static_cast<std::size_t>(status.st_size));
  }
  char buffer[1 << 16];
  for (;;) {
    const ssize_t count = ::read(file.handle(), buffer, sizeof buffer);
    if (count == 0) break;
    if (count < 0) {
      if (errno == EINTR) continue;
      throw model::Fault(FaultForError(errno), path);
    }
    bytes.append(buffer, static_cast<std::size_t>(count));
  }
  return FieldReader(std::move(bytes));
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
