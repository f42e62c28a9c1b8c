#include "files/project_file_writer.h"

#include <algorithm>
#include <initializer_list>
#include <vector>

#include "files/atomic_file.h"
#include "files/project_file_format.h"
#include "files/windows_1252.h"
#include "model/common_fault.h"
#include "model/list_entries.h"
#include "model/plain_text.h"
#include "model/units.h"

namespace quenzo::files {
namespace {

using model::ChoiceKey;
using model::ProjectRecord;
using model::TextKey;

// How the question about unmappable characters names a field: a key, or a
// label and a row or entry number. Formatted only when it is needed.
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

// Builds the file's bytes record by record: text fields quoted (a quote
// inside doubled), numbers bare, commas between, CR LF after each record.
class RecordWriter {
 public:
  RecordWriter& Text(std::string_view utf8) { return Text(utf8, FieldName{}); }

  RecordWriter& Text(std::string_view utf8, FieldName name) {
    Separate();
    bytes_ += '"';
    // Most fields are plain ASCII without a quote, the same bytes in the file.
    const bool plain = std::none_of(utf8.begin(), utf8.end(), [](char c) {
      return c == '"' || static_cast<unsigned char>(c) >= 0x80;
    });
    if (plain) {
      bytes_ += utf8;
    } else {
      AppendQuoted(utf8, name);
    }
    bytes_ += '"';
    return *this;
  }

  RecordWriter& Number(int value) {
    Separate();
    bytes_ += std::to_string(value);
    return *this;
  }

  void End() {
    bytes_ += "\r\n";
    first_field_ = true;
  }

  void Reserve(std::size_t bytes) { bytes_.reserve(bytes); }
  const std::string& Bytes() const { return bytes_; }
  const std::vector<std::string>& UnmappableFields() const { return unmappable_fields_; }

 private:
  void Separate() {
    if (!first_field_) bytes_ += ',';
    first_field_ = false;
  }

  // The field in Windows-1252 with every quote doubled.
  void AppendQuoted(std::string_view utf8, FieldName name) {
    bool unmappable = false;
    const std::string bytes = Utf8ToWindows1252(utf8, &unmappable);
    if (unmappable) unmappable_fields_.push_back(name.Text());
    std::size_t start = 0;
    for (std::size_t quote = bytes.find('"'); quote != std::string::npos;
         quote = bytes.find('"', start)) {
      bytes_.append(bytes, start, quote + 1 - start);
      bytes_ += '"';
      start = quote + 1;
    }
    bytes_.append(bytes, start);
  }

  std::string bytes_;
  std::vector<std::string> unmappable_fields_;
  bool first_field_ = true;
};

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
  for (int row = 1; row <= record.ReadingRows(); ++row) {
    const std::string_view time = model::TrimBlanks(record.TimeText(row));
    const std::string_view level = model::TrimBlanks(record.LevelText(row));
    if (time.empty() && level.empty()) continue;
    out.Text(kRecDataSection)
        .Text(kDataPointKey)
        .Text(time, {"time in row", row})
        .Text(level, {"water level in row", row})
        .End();
  }
}

void WriteLsWeight(RecordWriter& out, const ProjectRecord& record) {
  int entry = 0;
  for (const std::string& key : record.ignore_list) {
    out.Text(kLsWeightSection).Text(key, {"ignored point", ++entry}).End();
  }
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

// The question names at most this many fields and counts the rest.
constexpr std::size_t kNamedFieldLimit = 10;

std::string UnmappableQuestion(const std::vector<std::string>& fields) {
  std::string text = "These fields hold characters that cannot be saved in a project file:\r\n";
  for (std::size_t i = 0; i < fields.size() && i < kNamedFieldLimit; ++i) {
    if (i > 0) text += ", ";
    text += fields[i];
  }
  if (fields.size() > kNamedFieldLimit) {
    text += " and " + std::to_string(fields.size() - kNamedFieldLimit) + " more";
  }
  text += "\r\nChoose OK to save each of these characters as ?, or Cancel to save nothing.";
  return text;
}

}  // namespace

SaveOutcome SaveProjectFile(model::Session& session, toolkit::Desktop& desktop,
                            const std::string& path) {
  desktop.SetWaitCursor(true);
  RecordWriter out;
  // Room for the records of the readings and of the ignored points, at what
  // such a record usually takes, so that a million of them are not moved
  // again and again; room left over costs address space only.
  constexpr std::size_t kRecordRoom = 64;
  out.Reserve(kRecordRoom * (static_cast<std::size_t>(session.record.ReadingRows()) +
                             session.record.ignore_list.size() + 100));
  out.Text(kProjectFileMagic).End();
  out.Text(kVersionRecord).Text(kProjectFileVersion).End();
  // Each section traps its own fault, so that every fault is reported.
  std::vector<model::Fault> section_faults;
  using SectionWriter = void (*)(RecordWriter&, const ProjectRecord&);
  for (SectionWriter section :
       {WriteSiteId, WriteWellId, WriteWellGeo, WriteRecData, WriteLsWeight, WritePlotInfo}) {
    try {
      section(out, session.record);
    } catch (const model::Fault& fault) {
      section_faults.push_back(fault);
    }
  }
  out.Text(kEndOfFileRecord).End();
  desktop.SetWaitCursor(false);

  // Nothing will be written after a fault, so there is nothing to ask then.
  SaveOutcome saved;
  if (section_faults.empty() && !out.UnmappableFields().empty()) {
    const std::string question = UnmappableQuestion(out.UnmappableFields());
    if (desktop.MessageBox(question, toolkit::Buttons::kOkCancel) != toolkit::Answer::kOk) {
      return {.declined = true};
    }
    saved.outcome = {model::kWarning, question, true};
  }

  session.project_file_path = path;
  session.SetWindowTitle(model::WindowTitleFor(path));
  // A file missing a section would lose what that section holds (all the
  // readings, say) once it replaced the previous file: nothing is written.
  if (!section_faults.empty()) {
    saved.outcome = model::ReportFault(desktop, section_faults.front());
    for (std::size_t i = 1; i < section_faults.size(); ++i) {
      model::ReportFault(desktop, section_faults[i]);
    }
    return saved;
  }

  desktop.SetWaitCursor(true);
  try {
    WriteFileAtomically(path, out.Bytes());
  } catch (const model::Fault& fault) {
    saved.outcome = model::ReportFault(desktop, fault);
  }
  desktop.SetWaitCursor(false);
  return saved;
}

}  // namespace quenzo::files
