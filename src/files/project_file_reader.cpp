#include "files/project_file_reader.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <utility>

#include "files/analysis_records.h"
#include "files/loaded_data_points.h"
#include "files/project_file_format.h"
#include "files/reading_blocks.h"
#include "model/choice_selection.h"
#include "model/common_fault.h"
#include "model/fault.h"
#include "model/plain_text.h"
#include "model/reset_project.h"

namespace quenzo::files {
namespace {

using model::ChoiceKey;
using model::TextKey;

// What the record readers share while one file is read.
struct ReadingContext {
  model::Session& session;
  FieldReader& reader;
  LoadedDataPoints& loaded;
  model::Outcome read;  // the first fault met while reading, and every box

  void SetText(TextKey key, std::string text) { session.record.SetText(key, std::move(text)); }
  void Select(ChoiceKey key, int index) { Note(model::SelectChoice(session, key, index)); }
  void Note(model::Outcome&& outcome) { model::NoteStep(read, std::move(outcome)); }
};

// The keys of WELLGEO, RECDATA and PLOTINFO: trimmed, in upper case.
std::string NormalisedName(std::string_view field) {
  return model::UpperCase(model::TrimBlanks(field));
}

// Section names: trimmed, in any case.
bool IsName(std::string_view field, std::string_view name) {
  return model::EqualsIgnoringCase(model::TrimBlanks(field), name);
}

// The field without surrounding blanks; most fields have none and are kept
// as they are.
std::string TrimmedField(std::string field) {
  const std::string_view trimmed = model::TrimBlanks(field);
  if (trimmed.size() == field.size()) return field;
  return std::string(trimmed);
}

// Room for as many readings as the rest of the file could hold, so that a
// million of them are gathered without moving them again and again. A
// reading record takes some kShortestReading bytes at the least. Room never
// filled is never touched either, and of a large block that costs address
// space, not memory.
std::size_t MostReadings(std::size_t bytes) {
  constexpr std::size_t kShortestReading = 20;
  return bytes / kShortestReading;
}

// A list index as the file holds it: rounded to the nearest whole number;
// one that no list could hold is an overflow.
int ListIndex(double number) {
  const double rounded = std::nearbyint(number);
  if (!(rounded >= INT_MIN && rounded <= INT_MAX)) throw model::Fault(model::FaultCode::kOverflow);
  return static_cast<int>(rounded);
}

// The unit name before the index is not used: only the index counts.
void ReadListEntry(ReadingContext& context, ChoiceKey key) {
  context.reader.ReadFieldBytes();
  context.Select(key, ListIndex(context.reader.ReadNumberField()));
}

// A SITEID or WELLID record: the key exactly as read, the value untrimmed.
void ReadExactKeyRecord(ReadingContext& context, std::span<const TextKey> keys) {
  const std::string key_field = context.reader.ReadTextField();
  const std::optional<TextKey> key = model::FindTextKey(key_field);
  if (!key || std::find(keys.begin(), keys.end(), *key) == keys.end()) return;
  context.SetText(*key, context.reader.ReadTextField());
}

void ReadWellGeoRecord(ReadingContext& context) {
  const std::string key_field = NormalisedName(context.reader.ReadFieldBytes());
  const auto values = model::WellGeoValueKeys();
  if (const std::optional<TextKey> key = model::FindTextKey(key_field);
      key && std::find(values.begin(), values.end(), *key) != values.end()) {
    context.SetText(*key, TrimmedField(context.reader.ReadTextField()));
    return;
  }
  const std::optional<ChoiceKey> key = model::FindChoiceKey(key_field);
  if (key == ChoiceKey::VERMEASUNITS || key == ChoiceKey::RADMEASUNITS) {
    ReadListEntry(context, *key);
  } else if (key == ChoiceKey::PICSELECT) {
    context.Select(ChoiceKey::PICSELECT, context.reader.ReadNumberField() == 2 ? 2 : 1);
  }
}

void ReadRecDataRecord(ReadingContext& context) {
  const std::string_view key_bytes = context.reader.ReadFieldBytes();
  if (IsName(key_bytes, kDataPointKey)) {
    // The row counts as soon as its record starts, so a record cut short
    // keeps what it had.
    const int row = context.loaded.AddRow();
    context.loaded.SetTimeText(row, model::TrimBlanks(context.reader.ReadTextView()));
    context.loaded.SetLevelText(row, model::TrimBlanks(context.reader.ReadTextView()));
    return;
  }
  const std::string key_field = NormalisedName(key_bytes);
  if (key_field == model::KeyName(TextKey::PRESLUG)) {
    context.SetText(TextKey::PRESLUG, TrimmedField(context.reader.ReadTextField()));
    return;
  }
  const std::optional<ChoiceKey> key = model::FindChoiceKey(key_field);
  if (key == ChoiceKey::TIMEUNITS || key == ChoiceKey::WATERUNITS ||
      key == ChoiceKey::HEADMEASMETHOD || key == ChoiceKey::SLUGTESTTYPE) {
    ReadListEntry(context, *key);
  }
}

void ReadLsWeightRecord(ReadingContext& context) {
  context.session.record.ignore_list.push_back(context.reader.ReadTextField());
}

void ReadPlotInfoRecord(ReadingContext& context) {
  const std::string key_field = NormalisedName(context.reader.ReadFieldBytes());
  const std::optional<TextKey> title = model::FindTextKey(key_field);
  if (title == TextKey::TITLE0 || title == TextKey::TITLE1 || title == TextKey::TITLE2) {
    context.SetText(*title, context.reader.ReadTextField());
    return;
  }
  const std::optional<ChoiceKey> key = model::FindChoiceKey(key_field);
  if (key == ChoiceKey::KTIMEUNITS || key == ChoiceKey::KLENGTHUNITS) {
    context.Select(*key, ListIndex(context.reader.ReadNumberField()));
  }
}

// Runs the record reader of the section named by the field, if any, trapping
// its fault so that the rest of the file is still read.
void ReadSectionRecord(ReadingContext& context, std::string_view section) {
  void (*record_reader)(ReadingContext&) = nullptr;
  // RECDATA first: a file is mostly its readings.
  if (IsName(section, kRecDataSection)) {
    record_reader = ReadRecDataRecord;
  } else if (IsName(section, kWellGeoSection)) {
    record_reader = ReadWellGeoRecord;
  } else if (IsName(section, kLsWeightSection)) {
    record_reader = ReadLsWeightRecord;
  } else if (IsName(section, kWellIdSection)) {
    record_reader = [](ReadingContext& c) { ReadExactKeyRecord(c, model::WellIdKeys()); };
  } else if (IsName(section, kSiteIdSection)) {
    record_reader = [](ReadingContext& c) { ReadExactKeyRecord(c, model::SiteIdKeys()); };
  } else if (IsName(section, kPlotInfoSection)) {
    record_reader = ReadPlotInfoRecord;
  } else if (IsName(section, kAnalysisSection)) {
    record_reader = [](ReadingContext& c) {
      ReadAnalysisRecord(c.reader, c.session.record.analysis_choices);
    };
  }
  if (record_reader == nullptr) return;
  try {
    record_reader(context);
  } catch (const model::Fault& fault) {
    context.Note(model::FaultOutcome(fault));
  }
}

}  // namespace

model::Outcome ReadProjectFile(model::Session& session, const std::string& path,
                               FieldReader& reader) {
  // The reset's boxes come first; a fault of the reset is not one of the
  // file's.
  model::Outcome reset = model::ResetProject(session);
  LoadedDataPoints loaded;
  // The readings' texts are a part of the file's bytes.
  loaded.Reserve(MostReadings(reader.BytesLeft()), reader.BytesLeft());
  session.project_file_path = path;
  session.SetWindowTitle(model::WindowTitleFor(path));
  ReadingContext context{session, reader, loaded};
  // A reading record as the program writes it, read in one pass; any other
  // record, of readings or not, goes through the records' readers.
  static const std::string written_reading_head =
      "\"" + std::string(kRecDataSection) + "\",\"" + std::string(kDataPointKey) + "\",";
  static const std::string written_key_head = "\"" + std::string(kLsWeightSection) + "\",";
  ReadingBlocks reading_blocks(written_reading_head, written_key_head);
  try {
    while (!reader.AtEnd()) {
      if (reading_blocks.TakeRecords(reader, loaded, session.record.ignore_list)) continue;
      if (const auto reading = reader.ReadPlainQuotedPair(written_reading_head)) {
        const int row = loaded.AddRow();
        loaded.SetTimeText(row, model::TrimBlanks(reading->first));
        loaded.SetLevelText(row, model::TrimBlanks(reading->second));
        continue;
      }
      ReadSectionRecord(context, reader.ReadFieldBytes());
    }
  } catch (const model::Fault& fault) {
    context.Note(model::FaultOutcome(fault));
  }
  LoadRecoveryGrid(session, std::move(loaded));
  context.read.messages.insert(context.read.messages.begin(), reset.messages.begin(), reset.messages.end());
  return std::move(context.read);
}

}  // namespace quenzo::files
