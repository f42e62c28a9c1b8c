#pragma once

#include <cstddef>
#include <exception>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace quenzo::files {

// Reads one file sequentially, field by field. The bytes are Windows-1252;
// every text returned is UTF-8. A line ends at CR LF, a lone CR or a lone
// LF. Reading anything when no character is left raises the
// input-past-end-of-file fault: the file ended inside a record.
//
// A file is read in blocks as the reading goes, and the bytes read past are
// dropped, so that a large file is never held whole beside what is made of
// it.
class FieldReader {
 public:
  // A reader of these bytes, held in memory.
  explicit FieldReader(std::string bytes);
  FieldReader(FieldReader&&) noexcept;
  FieldReader& operator=(FieldReader&&) noexcept;
  ~FieldReader();

  // The whole file, loaded at once, for a reader that takes its bytes from
  // Rest(); a model::Fault as for OpenLines.
  static FieldReader Open(const std::string& path);
  // The file's first `lines` lines (all of it when it is shorter), so that
  // a file can be told from its first lines without reading it whole.
  // Reading stays within what is loaded: AtEnd() is true at its end. A
  // model::Fault when it cannot be opened or read, or is not a regular file
  // (a FIFO would wait for a writer for ever).
  static FieldReader OpenLines(const std::string& path, int lines);
  // Loads the file up to the end of its line `lines`, or the rest of it.
  // Either may raise a model::Fault, and makes the views of earlier reads
  // invalid.
  void LoadLines(int lines);
  // From now on reading goes on to the file's end, loading it as it goes. A
  // fault in reading the file is raised by the read that needed the bytes,
  // once; the file ends there.
  void LoadRest();

  // Skips blanks. A field that starts with a double quote runs to the next
  // lone double quote (a doubled one inside stands for one quote), and
  // everything after it up to and including the next comma or line end is
  // skipped. Any other field runs to the next comma or line end, without
  // trailing blanks, and that comma or line end is consumed.
  std::string ReadTextField();
  // The same field, valid until the next read; a field of plain ASCII, as
  // most are, is the file's own bytes and costs no copy.
  std::string_view ReadTextView();
  // The same field as the file's own bytes, valid until the next read. Names
  // are plain ASCII, so they are compared without making a text of them.
  std::string_view ReadFieldBytes();
  // Skips blanks and line ends, takes the text up to the next blank, comma
  // or line end, then skips blanks and one comma or line end. A text that is
  // not a number raises the type-mismatch fault (the text is consumed).
  double ReadNumberField();
  // The rest of the line without its line end, which is consumed.
  std::string ReadLine();

  // When the bytes ahead are `head` exactly, then two quoted fields of plain
  // ASCII with no quote inside, a comma between them, and a line end or the
  // file's end, reads them as ReadTextView would and gives the two fields,
  // valid until the next read. Reads nothing otherwise, nor when they run
  // past the block in hand. A file of readings is nearly all such records,
  // and this reads one in a single pass.
  struct FieldPair {
    std::string_view first;
    std::string_view second;
  };
  std::optional<FieldPair> ReadPlainQuotedPair(std::string_view head);
  // Once the rest is being loaded: loads until `bytes` bytes are in hand
  // past what is read, or the file ends; the bytes in hand. Makes the views
  // of earlier reads invalid. A fault in reading the file ends the bytes in
  // hand, and is raised by the read that needs more.
  std::string_view LoadAhead(std::size_t bytes);
  // Reads past so many of the bytes in hand, which the caller has read from
  // Rest() on its own.
  void Skip(std::size_t bytes);
  // Whether every byte of the file is in hand (or read).
  bool AllLoaded() const { return !source_; }
  // How far into the file the reading is, in bytes from its start.
  std::size_t Offset() const { return dropped_ + position_; }
  // Loads the next block when the bytes in hand are read and the rest is
  // being loaded.
  bool AtEnd();
  // The bytes loaded and not read yet, as they are in the file.
  std::string_view Rest() const { return std::string_view(bytes_).substr(position_); }
  // The bytes not read yet: those loaded and those still in the file.
  std::size_t BytesLeft() const;

 private:
  // Drops the bytes read so far once they are many, at the start of a read:
  // views of the last read die there anyway.
  void DropReadBytes();
  // Loads the next block of the file, of at most `piece` bytes; false at
  // its end.
  bool LoadBlock(std::size_t piece = 1 << 16);
  // Moves to the next byte for which stop(byte) holds, loading blocks as
  // needed; false when the bytes end first.
  template <typename Stop>
  bool SkipUntil(Stop stop);
  void RequireCharacter();
  void SkipBlanks();
  void ConsumeLineEnd();
  // Moves past the next comma or line end, or to the end.
  void SkipToSeparator();

  // Counts the line ends loaded, up to `lines` of them; a CR that ends what
  // is loaded waits for the next byte, which may make it a CR LF.
  void CountLineEnds(int lines);

  // The file while it is not read to its end.
  class Source;
  std::unique_ptr<Source> source_;
  // The fault of a load ahead, for the read that needs the bytes it missed.
  std::exception_ptr deferred_fault_;
  bool loading_rest_ = false;
  std::size_t counted_ = 0;  // bytes looked at by CountLineEnds
  int line_ends_ = 0;

  std::string bytes_;        // the bytes loaded and not dropped
  std::size_t dropped_ = 0;  // bytes of the file's start dropped from bytes_
  std::size_t position_ = 0;
  // A quoted field with doubled quotes, undoubled.
  std::string unquoted_;
  // The last field of ReadTextView that was not plain ASCII, in UTF-8.
  std::string converted_;
};

}  // namespace quenzo::files
