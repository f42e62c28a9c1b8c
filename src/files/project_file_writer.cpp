#include "files/project_file_writer.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <cstring>
#include <initializer_list>
#include <memory>
#include <utility>
#include <vector>

#include "files/analysis_records.h"
#include "files/atomic_file.h"
#include "files/plain_bytes.h"
#include "files/project_file_format.h"
#include "files/windows_1252.h"
#include "model/common_fault.h"
#include "model/list_entries.h"
#include "model/plain_text.h"
#include "model/units.h"
#include "toolkit/cell_texts.h"
#include "toolkit/parallel_blocks.h"

namespace quenzo::files {
namespace {

using model::ChoiceKey;
using model::ProjectRecord;
using model::TextKey;

// How the question about unmappable characters names a field: a key, or a
// label and a row or entry number. The label is a text that lives as long as
// the program, so a name is kept as it is and formatted only when the
// question shows it.
struct FieldName {
  std::string_view label;
  int number = 0;

  std::string Text() const {
    std::string text(label);
    // In two steps: a blank put in front of the number's text would be a
    // move within one buffer, which GCC 12 at -O3 takes for an overlapping
    // copy (-Wrestrict).
    if (number > 0) {
      text += ' ';
      text += std::to_string(number);
    }
    return text;
  }
};

// Copies `size` bytes, at least a word's, a word at a time, the last word
// overlapping the one before it; false, with a part copied, at a word with
// a quote or a byte beyond ASCII in it.
template <typename Word>
bool CopyPlainWords(const char* in, std::size_t size, char* out) {
  for (std::size_t next = 0;; next += sizeof(Word)) {
    const std::size_t at = std::min(next, size - sizeof(Word));
    Word word;
    std::memcpy(&word, in + at, sizeof word);
    if (QuoteOrHighBytes(word) != 0) return false;
    std::memcpy(out + at, &word, sizeof word);
    if (at + sizeof(Word) == size) return true;
  }
}

// Copies a text of plain ASCII without a quote, the same bytes in the file,
// as most texts are; false, with a part copied, for any other text.
bool CopyPlain(std::string_view bytes, char* out) {
  if (bytes.size() >= sizeof(std::uint64_t)) {
    return CopyPlainWords<std::uint64_t>(bytes.data(), bytes.size(), out);
  }
  if (bytes.size() >= sizeof(std::uint32_t)) {
    return CopyPlainWords<std::uint32_t>(bytes.data(), bytes.size(), out);
  }
  for (const char c : bytes) {
    if (c == '"' || static_cast<unsigned char>(c) >= 0x80) return false;
    *out++ = c;
  }
  return true;
}

// Copies the bytes with every quote doubled; the end of the copy.
char* CopyDoublingQuotes(std::string_view bytes, char* out) {
  for (const char c : bytes) {
    *out++ = c;
    if (c == '"') *out++ = '"';
  }
  return out;
}

// Builds the file's bytes record by record: text fields quoted (a quote
// inside doubled), numbers bare, commas between, CR LF after each record.
// A field is written straight into room made for the most it can take. A
// text of plain ASCII without a quote, as nearly every text is, is checked
// and copied in one pass, a word at a time; any other is copied again byte
// by byte, put into the code page first when it holds characters beyond
// ASCII. The bytes may come in pieces: those of writers that formatted a
// part of the file on their own, appended in order.
class RecordWriter {
 public:
  RecordWriter() = default;
  explicit RecordWriter(std::size_t expected_bytes) { Room(expected_bytes); }

  RecordWriter& Text(std::string_view utf8, FieldName name = {}) {
    // A comma, two quotes and the text with every byte a quote; the code
    // page takes at most a byte for each byte of UTF-8.
    char* out = StartField(2 * utf8.size() + 2);
    *out++ = '"';
    char* end = CopyPlain(utf8, out) ? out + utf8.size() : CopyQuoted(utf8, name, out);
    *end++ = '"';
    used_ = static_cast<std::size_t>(end - room_.get());
    return *this;
  }

  RecordWriter& Number(int value) {
    constexpr std::size_t kIntRoom = 11;  // "-2147483648"
    char* out = StartField(kIntRoom);
    used_ = static_cast<std::size_t>(std::to_chars(out, out + kIntRoom, value).ptr - room_.get());
    return *this;
  }

  // Fields already in the file's form, as FormattedFields gives them.
  RecordWriter& Formatted(std::string_view fields) {
    char* out = StartField(fields.size());
    used_ = static_cast<std::size_t>(std::copy(fields.begin(), fields.end(), out) - room_.get());
    return *this;
  }

  void End() {
    char* out = Room(2);
    out[0] = '\r';
    out[1] = '\n';
    used_ += 2;
    first_field_ = true;
  }

  // The records of `part` follow the records written so far.
  void Append(RecordWriter&& part) {
    EndPiece();
    part.EndPiece();
    for (Piece& piece : part.pieces_) pieces_.push_back(std::move(piece));
    unmappable_fields_.insert(unmappable_fields_.end(), part.unmappable_fields_.begin(),
                              part.unmappable_fields_.end());
  }

  // The file's bytes, piece after piece.
  std::vector<std::string_view> Pieces() {
    EndPiece();
    std::vector<std::string_view> pieces;
    pieces.reserve(pieces_.size());
    for (const Piece& piece : pieces_) pieces.emplace_back(piece.bytes.get(), piece.size);
    return pieces;
  }
  const std::vector<FieldName>& UnmappableFields() const { return unmappable_fields_; }

 private:
  struct Piece {
    std::unique_ptr<char[]> bytes;
    std::size_t size = 0;
  };

  // Room for `size` bytes after the bytes written. New room is not
  // cleared: a block of a thousand readings would clear more bytes than it
  // writes.
  char* Room(std::size_t size) {
    if (room_size_ - used_ < size) {
      const std::size_t grown = std::max(used_ + size, 2 * room_size_);
      std::unique_ptr<char[]> room = std::make_unique_for_overwrite<char[]>(grown);
      std::copy_n(room_.get(), used_, room.get());
      room_ = std::move(room);
      room_size_ = grown;
    }
    return room_.get() + used_;
  }

  // Room for a field of at most `size` bytes, its comma written.
  char* StartField(std::size_t size) {
    char* out = Room(size + 1);
    if (!first_field_) *out++ = ',';
    first_field_ = false;
    return out;
  }

  // The field in Windows-1252 with every quote doubled, at `out`; the end.
  // Out of line, so that the common path stays short.
  [[gnu::noinline]] char* CopyQuoted(std::string_view utf8, FieldName name, char* out) {
    if (IsAscii(utf8)) return CopyDoublingQuotes(utf8, out);
    bool unmappable = false;
    const std::string bytes = Utf8ToWindows1252(utf8, &unmappable);
    if (unmappable) unmappable_fields_.push_back(name);
    return CopyDoublingQuotes(bytes, out);
  }

  // The bytes written since the last piece become a piece of their own.
  void EndPiece() {
    if (used_ == 0) return;
    pieces_.push_back({std::move(room_), used_});
    room_size_ = 0;
    used_ = 0;
  }

  // room_[0, used_) holds the bytes written; the rest is room.
  std::unique_ptr<char[]> room_;
  std::size_t room_size_ = 0;
  std::size_t used_ = 0;
  std::vector<Piece> pieces_;
  std::vector<FieldName> unmappable_fields_;
  bool first_field_ = true;
};

// Text fields in the file's form, for the fields that open many records.
std::string FormattedFields(std::initializer_list<std::string_view> texts) {
  RecordWriter out;
  for (std::string_view text : texts) out.Text(text);
  return std::string(out.Pieces().front());
}

// A table of records is formatted in blocks of so many items, on several
// threads at once when there are many blocks.
constexpr std::size_t kItemsPerBlock = 4096;
// What a reading's record usually takes, so that a block seldom grows.
constexpr std::size_t kRecordRoom = 64;

// The records of the items 0 to count - 1, write(part, item) for each, in
// the order of the items.
template <typename WriteItem>
void WriteInBlocks(RecordWriter& out, std::size_t count, const WriteItem& write) {
  toolkit::RunBlocksInOrder<RecordWriter>(
      count, kItemsPerBlock,
      [&](std::size_t block) {
        const std::size_t first = block * kItemsPerBlock;
        const std::size_t end = std::min(count, first + kItemsPerBlock);
        RecordWriter part((end - first) * kRecordRoom);
        for (std::size_t item = first; item < end; ++item) write(part, item);
        return part;
      },
      [&](std::size_t, RecordWriter& part) { out.Append(std::move(part)); });
}

void WriteKeyedTexts(RecordWriter& out, std::string_view section, std::span<const TextKey> keys,
                     const ProjectRecord& record) {
  for (TextKey key : keys) {
    const std::string_view name = model::KeyName(key);
    out.Text(section).Text(name).Text(model::TrimBlanks(record.Text(key)), {name}).End();
  }
}

// The name a list shows at an index.
std::string_view LengthUnitEntry(int index) {
  return model::LengthUnitName(model::LengthUnitAt(index));
}
std::string_view TimeUnitEntry(int index) { return model::TimeUnitName(model::TimeUnitAt(index)); }
std::string_view MeasurementMethodEntry(int index) {
  return model::MeasurementMethodName(model::MeasurementMethodAt(index));
}
std::string_view SlugTestTypeEntry(int index) {
  return model::SlugTestTypeName(model::SlugTestTypeAt(index));
}

// Name and index of a list's entry. A list with no selection is an empty
// name and its index, which reads back as no selection. The name is looked
// up before the record starts, so an index outside the list leaves no
// half-written record.
void WriteListRecord(RecordWriter& out, std::string_view section, ChoiceKey key,
                     std::string_view (*entry_name)(int), const ProjectRecord& record) {
  const int index = record.Choice(key);
  const std::string_view name = index == model::kNoSelection ? "" : entry_name(index);
  out.Text(section).Text(model::KeyName(key)).Text(name).Number(index).End();
}

void WriteSiteId(RecordWriter& out, const ProjectRecord& record) {
  WriteKeyedTexts(out, kSiteIdSection, model::SiteIdKeys(), record);
}

void WriteWellId(RecordWriter& out, const ProjectRecord& record) {
  WriteKeyedTexts(out, kWellIdSection, model::WellIdKeys(), record);
}

void WriteWellGeo(RecordWriter& out, const ProjectRecord& record) {
  WriteKeyedTexts(out, kWellGeoSection, model::WellGeoValueKeys(), record);
  WriteListRecord(out, kWellGeoSection, ChoiceKey::VERMEASUNITS, LengthUnitEntry, record);
  WriteListRecord(out, kWellGeoSection, ChoiceKey::RADMEASUNITS, LengthUnitEntry, record);
  const int picture = record.Choice(ChoiceKey::PICSELECT) == 1 ? 1 : 2;
  out.Text(kWellGeoSection).Text(model::KeyName(ChoiceKey::PICSELECT)).Number(picture).End();
}

void WriteRecData(RecordWriter& out, const ProjectRecord& record) {
  WriteListRecord(out, kRecDataSection, ChoiceKey::TIMEUNITS, TimeUnitEntry, record);
  WriteListRecord(out, kRecDataSection, ChoiceKey::WATERUNITS, LengthUnitEntry, record);
  WriteListRecord(out, kRecDataSection, ChoiceKey::HEADMEASMETHOD, MeasurementMethodEntry, record);
  WriteListRecord(out, kRecDataSection, ChoiceKey::SLUGTESTTYPE, SlugTestTypeEntry, record);
  const std::string_view preslug = model::KeyName(TextKey::PRESLUG);
  out.Text(kRecDataSection)
      .Text(preslug)
      .Text(model::TrimBlanks(record.Text(TextKey::PRESLUG)), {preslug})
      .End();
  // The grid's texts as they stand, read without the grid's checks of
  // each cell: every row asked for is there.
  const std::shared_ptr<const toolkit::CellTexts> texts = record.readings.Texts();
  const std::string opening = FormattedFields({kRecDataSection, kDataPointKey});
  WriteInBlocks(out, static_cast<std::size_t>(record.ReadingRows()),
                [&](RecordWriter& part, std::size_t item) {
                  const int row = static_cast<int>(item) + 1;
                  const std::string_view time =
                      model::TrimBlanks(texts->Cell(row, model::kReadingTimeColumn));
                  const std::string_view level =
                      model::TrimBlanks(texts->Cell(row, model::kReadingLevelColumn));
                  if (time.empty() && level.empty()) return;
                  part.Formatted(opening)
                      .Text(time, {"time in row", row})
                      .Text(level, {"water level in row", row})
                      .End();
                });
}

void WriteLsWeight(RecordWriter& out, const ProjectRecord& record) {
  const std::string opening = FormattedFields({kLsWeightSection});
  WriteInBlocks(out, record.ignore_list.size(), [&](RecordWriter& part, std::size_t item) {
    part.Formatted(opening)
        .Text(record.ignore_list[item], {"ignored point", static_cast<int>(item) + 1})
        .End();
  });
}

void WritePlotInfo(RecordWriter& out, const ProjectRecord& record) {
  for (TextKey key : {TextKey::TITLE0, TextKey::TITLE1, TextKey::TITLE2}) {
    const std::string_view title = model::TrimBlanks(record.Text(key));
    if (title.empty()) continue;
    const std::string_view name = model::KeyName(key);
    out.Text(kPlotInfoSection).Text(name).Text(title, {name}).End();
  }
  for (ChoiceKey key : {ChoiceKey::KTIMEUNITS, ChoiceKey::KLENGTHUNITS}) {
    out.Text(kPlotInfoSection).Text(model::KeyName(key)).Number(record.Choice(key)).End();
  }
}

void WriteAnalysis(RecordWriter& out, const ProjectRecord& record) {
  for (const std::vector<std::string>& fields : AnalysisRecords(record.analysis_choices)) {
    out.Text(kAnalysisSection);
    for (const std::string& field : fields) out.Text(field);
    out.End();
  }
}

// The question names at most this many fields and counts the rest.
constexpr std::size_t kNamedFieldLimit = 10;

std::string UnmappableQuestion(const std::vector<FieldName>& fields) {
  std::string text = "These fields hold characters that cannot be saved in a project file:\r\n";
  for (std::size_t i = 0; i < fields.size() && i < kNamedFieldLimit; ++i) {
    if (i > 0) text += ", ";
    text += fields[i].Text();
  }
  if (fields.size() > kNamedFieldLimit) {
    text += " and " + std::to_string(fields.size() - kNamedFieldLimit) + " more";
  }
  text += "\r\nChoose OK to save each of these characters as ?, or Cancel to save nothing.";
  return text;
}

}  // namespace

SaveOutcome SaveProjectFile(model::Session& session, const std::string& path,
                            const std::function<bool(std::string_view question)>& confirm) {
  // The records before the readings and after them take a few kilobytes.
  constexpr std::size_t kHeadRoom = 4096;
  RecordWriter out(kHeadRoom);
  out.Text(kProjectFileMagic).End();
  out.Text(kVersionRecord).Text(kProjectFileVersion).End();
  // Each section traps its own fault, so that every fault is reported.
  std::vector<model::Fault> section_faults;
  using SectionWriter = void (*)(RecordWriter&, const ProjectRecord&);
  for (SectionWriter section :
       {WriteSiteId, WriteWellId, WriteWellGeo, WriteRecData, WriteLsWeight, WritePlotInfo,
        WriteAnalysis}) {
    try {
      section(out, session.record);
    } catch (const model::Fault& fault) {
      section_faults.push_back(fault);
    }
  }
  out.Text(kEndOfFileRecord).End();

  // Nothing will be written after a fault, so there is nothing to ask then.
  SaveOutcome saved;
  if (section_faults.empty() && !out.UnmappableFields().empty()) {
    const std::string question = UnmappableQuestion(out.UnmappableFields());
    if (!confirm(question)) return {.declined = true};
    saved.outcome = {model::kWarning, question};
  }

  session.project_file_path = path;
  session.path_is_older_input = false;
  session.SetWindowTitle(model::WindowTitleFor(path));
  // A file missing a section would lose what that section holds (all the
  // readings, say) once it replaced the previous file: nothing is written.
  if (!section_faults.empty()) {
    for (const model::Fault& fault : section_faults) model::NoteStep(saved.outcome, model::FaultOutcome(fault));
    return saved;
  }

  try {
    AtomicFile file(path);
    for (std::string_view piece : out.Pieces()) file.Write(piece);
    file.Commit();
  } catch (const model::Fault& fault) {
    saved.outcome = model::FaultOutcome(fault);
  }
  return saved;
}

}  // namespace quenzo::files
