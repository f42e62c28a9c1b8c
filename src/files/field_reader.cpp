/*
 * Reads fields, numbers and lines from a buffer that is filled from memory or from a file: whole,
 * up to a count of lines, or block by block as the reading goes. The reads move position_ through
 * bytes_; after LoadRest(), running out of bytes loads the next block, and bytes already read are
 * dropped now and then. Both can move the buffer, so the reads keep offsets while they work, and a
 * view they return holds only until the next read.
 */
#include "files/field_reader.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <exception>
#include <utility>

#include "files/file_error.h"
#include "files/plain_quoted_pair.h"
#include "files/read_counter.h"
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

  // What is left of the file as it stood when it was opened.
  std::size_t BytesLeft() const { return size_ > read_ ? size_ - read_ : 0; }

  // Appends the next piece of the file, at most `piece` bytes, read
  // straight into the bytes; false at its end.
  bool Read(std::string& bytes, std::size_t piece) {
    const std::size_t old_size = bytes.size();
    // The room is made first and then cut to what arrived; a failed read restores the old size, so
    // no filler bytes remain.
    bytes.resize(old_size + piece);
    for (;;) {
      const ssize_t count = ::read(handle_, bytes.data() + old_size, piece);
      if (count >= 0) {
        bytes.resize(old_size + static_cast<std::size_t>(count));
        read_ += static_cast<std::size_t>(count);
        ReadCounter::Count(static_cast<std::size_t>(count));
        return count > 0;
      }
      if (errno != EINTR) {
        const int error = errno;
        bytes.resize(old_size);
        throw model::Fault(FaultForError(error), path_);
      }
    }
  }

 private:
  // The destructor does not run when the constructor throws, so the handle is closed here.
  [[noreturn]] void Fail(model::FaultCode code) {
    ::close(handle_);
    throw model::Fault(code, path_);
  }

  std::string path_;
  int handle_;
  std::size_t size_ = 0;
  std::size_t read_ = 0;
};

FieldReader::FieldReader(std::string bytes) : bytes_(std::move(bytes)) {}
// Defaulted here, where Source is complete, because deleting it through its pointer needs the full
// type.
FieldReader::FieldReader(FieldReader&&) noexcept = default;
FieldReader& FieldReader::operator=(FieldReader&&) noexcept = default;
FieldReader::~FieldReader() = default;

FieldReader FieldReader::Open(const std::string& path) {
  // Asking for 0 lines opens the file without reading it; the loop then loads blocks until the
  // end, which also closes the file.
  FieldReader reader = OpenLines(path, 0);
  reader.bytes_.reserve(reader.BytesLeft());
  while (reader.LoadBlock()) {
  }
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
    // The count runs from the start of the file, not from the reading position, so a second call
    // with a larger number loads only what is still lacking.
    CountLineEnds(lines);
    if (line_ends_ >= lines) return;
    LoadBlock();
  }
}

// Loads nothing itself; from now on the reads fetch blocks when they run out. Before this call,
// the end of the loaded bytes counts as the end.
void FieldReader::LoadRest() { loading_rest_ = true; }

bool FieldReader::LoadBlock(std::size_t piece) {
  // A fault put off by LoadAhead() is raised once; after it the source is gone and the calls
  // report the end.
  if (deferred_fault_) std::rethrow_exception(std::exchange(deferred_fault_, nullptr));
  if (!source_) return false;
  try {
    if (source_->Read(bytes_, piece)) return true;
  } catch (const model::Fault&) {
    source_.reset();
    throw;
  }
  source_.reset();
  return false;
}

std::size_t FieldReader::BytesLeft() const {
  return bytes_.size() - position_ + (source_ ? source_->BytesLeft() : 0);
}

// May load a block, and so may raise a fault or move the bytes.
bool FieldReader::AtEnd() { return position_ >= bytes_.size() && !(loading_rest_ && LoadBlock()); }

// Called only at the start of a read, since erasing shifts every offset taken before. Waiting for
// 1 MiB of read bytes spares moving the remainder at each field.
void FieldReader::DropReadBytes() {
  constexpr std::size_t kDropAfter = 1 << 20;
  if (!loading_rest_ || position_ < kDropAfter) return;
  bytes_.erase(0, position_);
  dropped_ += position_;
  // The line count may lag behind the reading: counted_ 500 with position_ 2000000 becomes 0
  // rather than wrapping below it.
  counted_ -= std::min(counted_, position_);
  position_ = 0;
}

void FieldReader::CountLineEnds(int lines) {
  while (counted_ < bytes_.size() && line_ends_ < lines) {
    const char c = bytes_[counted_];
    if (c == '\r') {
      // A CR that ends the loaded bytes may be half of a CR LF. It waits for the next block, or
      // the pair would count as two line ends; once the file has ended it counts alone.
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

template <typename Stop>
bool FieldReader::SkipUntil(Stop stop) {
  for (;;) {
    // Fetched anew in each round, because loading a block may move the buffer. At the end of the
    // input position_ is left there and the result is false.
    const char* const data = bytes_.data();
    const std::size_t size = bytes_.size();
    std::size_t at = position_;
    while (at < size && !stop(data[at])) ++at;
    position_ = at;
    if (at < size) return true;
    if (!(loading_rest_ && LoadBlock())) return false;
  }
}

void FieldReader::RequireCharacter() {
  if (AtEnd()) throw model::Fault(model::FaultCode::kInputPastEndOfFile);
}

void FieldReader::SkipBlanks() {
  SkipUntil([](char c) { return !IsBlank(c); });
}

// The caller must stand on a CR or LF. AtEnd() loads the next block if need be, so a CR LF split
// between blocks is still taken as one.
void FieldReader::ConsumeLineEnd() {
  const char first = bytes_[position_++];
  if (first == '\r' && !AtEnd() && bytes_[position_] == '\n') ++position_;
}

void FieldReader::SkipToSeparator() {
  if (!SkipUntil(IsSeparator)) return;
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
  // ASCII bytes are the same in Windows-1252 and UTF-8, so they need no copy.
  if (ascii) return bytes;
  converted_ = Windows1252ToUtf8(bytes);
  return converted_;
}

// Loading a block may move the bytes: a field is kept as where it lies and
// made a view of only once the reading is done.
std::string_view FieldReader::ReadFieldBytes() {
  DropReadBytes();
  RequireCharacter();
  SkipBlanks();
  // An unquoted field ends at a comma or line end and loses its outer blanks: "  12 ," gives "12".
  if (AtEnd() || bytes_[position_] != '"') {
    const std::size_t start = position_;
    SkipUntil(IsSeparator);
    const std::size_t length = position_ - start;
    SkipToSeparator();
    return WithoutTrailingBlanks(std::string_view(bytes_).substr(start, length));
  }
  ++position_;
  // Most values hold no quote: they are taken straight from the file's bytes.
  unquoted_.clear();
  std::size_t start = position_;
  std::size_t length = 0;
  for (;;) {
    // Only a quote ends a quoted field, so commas and line ends inside belong to it; without a
    // closing quote it runs to the end.
    if (!SkipUntil([](char c) { return c == '"'; })) {
      length = position_ - start;
      break;
    }
    const std::size_t quote = position_++;
    if (!AtEnd() && bytes_[position_] == '"') {
      // A doubled quote stands for one. For "a""b" this appends a and the first quote, start moves
      // to b, and the field becomes a"b.
      unquoted_.append(bytes_, start, quote + 1 - start);
      start = ++position_;
      continue;
    }
    length = quote - start;
    break;
  }
  // Text between the closing quote and the separator is ignored.
  SkipToSeparator();
  const std::string_view field = std::string_view(bytes_).substr(start, length);
  // Each doubled quote leaves at least one character here, so empty means the value lies unbroken
  // in the buffer.
  if (unquoted_.empty()) return field;
  unquoted_.append(field);
  return unquoted_;
}

double FieldReader::ReadNumberField() {
  DropReadBytes();
  // Unlike a text field, a number may follow empty lines, and a blank ends it: "12 13," gives 12
  // and leaves 13 for the next read.
  SkipUntil([](char c) { return !IsBlank(c) && !IsLineEnd(c); });
  RequireCharacter();
  const std::size_t start = position_;
  SkipUntil([](char c) { return IsBlank(c) || IsSeparator(c); });
  const std::size_t length = position_ - start;
  SkipBlanks();
  if (!AtEnd()) {
    if (bytes_[position_] == ',') {
      ++position_;
    } else if (IsLineEnd(bytes_[position_])) {
      ConsumeLineEnd();
    }
  }
  const std::string_view text = std::string_view(bytes_).substr(start, length);
  const std::optional<double> value = model::ParseNumber(text);
  // The field is already consumed when this fault is raised.
  if (!value) {
    throw model::Fault(model::FaultCode::kTypeMismatch, Windows1252ToUtf8(text.substr(0, 40)));
  }
  return *value;
}

std::string FieldReader::ReadLine() {
  DropReadBytes();
  RequireCharacter();
  const std::size_t start = position_;
  SkipUntil(IsLineEnd);
  const std::size_t length = position_ - start;
  // The last line may lack a line end.
  if (!AtEnd()) ConsumeLineEnd();
  return Windows1252ToUtf8(std::string_view(bytes_).substr(start, length));
}

std::optional<FieldReader::FieldPair> FieldReader::ReadPlainQuotedPair(std::string_view head) {
  DropReadBytes();
  // Without a result the position stays before the record, so the caller can still read it field
  // by field.
  const std::optional<PlainQuotedPair> pair = ParsePlainQuotedPair(Rest(), head);
  // The record, or its CR LF, may go on in the part of the file not loaded.
  if (!pair || (pair->open_end && loading_rest_ && source_)) return std::nullopt;
  position_ += pair->length;
  return FieldPair{pair->first, pair->second};
}

std::string_view FieldReader::LoadAhead(std::size_t bytes) {
  if (!loading_rest_ || !source_) return Rest();
  DropReadBytes();
  // Read in one piece into room of its own: a large buffer grown piece by
  // piece would be copied and faulted in again at each growth.
  const std::size_t in_hand = bytes_.size() - position_;
  if (in_hand >= bytes) return Rest();
  // With 200000 bytes in hand and 1000000 asked for, room is made for 800000 more, or for less if
  // the file ends sooner.
  const std::size_t wanted = std::min(bytes - in_hand, source_->BytesLeft());
  bytes_.reserve(bytes_.size() + wanted);
  try {
    constexpr std::size_t kSmallestPiece = 1 << 16;
    // The piece fits the room reserved, but is at least 64 KiB: with no room left it would be 0,
    // and a read of 0 bytes looks like the end of the file.
    while (bytes_.size() - position_ < bytes &&
           LoadBlock(std::max(kSmallestPiece, std::min(bytes_.capacity() - bytes_.size(),
                                                       bytes - (bytes_.size() - position_))))) {
    }
  } catch (const model::Fault&) {
    // The file ends where it could not be read; the fault is raised by the
    // read that runs past the bytes in hand, as when the file is read as
    // the reading goes.
    deferred_fault_ = std::current_exception();
  }
  return Rest();
}

void FieldReader::Skip(std::size_t bytes) {
  // Stops at the end of the loaded bytes and loads no more.
  position_ = std::min(bytes_.size(), position_ + bytes);
}

}  // namespace quenzo::files
