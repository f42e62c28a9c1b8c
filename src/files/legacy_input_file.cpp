/*
 * Reads an older input file in two stages. The first takes the opening lines and decides whether
 * the file is of this kind; the second resets the session, stores those lines and walks the
 * remaining text forward through one FieldReader, so the order of the reads is the file's layout.
 * Values are stored as they are met, except the readings, which are gathered aside and handed to
 * the grid in one step. Boxes collect in one Outcome that outlives a fault.
 */
#include "files/legacy_input_file.h"

#include <utility>
#include <vector>

#include "files/loaded_data_points.h"
#include "model/checked_math.h"
#include "model/choice_selection.h"
#include "model/common_fault.h"
#include "model/fault.h"
#include "model/list_entries.h"
#include "model/number_text.h"
#include "model/plain_text.h"
#include "model/reset_project.h"
#include "model/units.h"

namespace quenzo::files {
namespace {

using model::ChoiceKey;
using model::TextKey;

// Kept aside until the grid is loaded: the weight has no column there and is needed afterwards for
// the ignore list.
struct LegacyReading {
  double time;
  double change_in_head;
  double weight;
};

// The text is made from the parsed number, not the file's characters, so 1.50 and 1.5 give the
// same text.
std::string NumberText(double value) { return model::Trimmed(model::DoubleGeneralText(value)); }

// The first mark of the list that the heading holds, in any case.
template <typename Unit>
Unit UnitFromMarks(std::string_view heading,
                   std::initializer_list<std::pair<std::string_view, Unit>> marks, Unit otherwise) {
  // The order of the list decides, not that of the heading: with both (min) and (sec) present,
  // (sec) wins as it is listed first.
  for (const auto& [mark, unit] : marks) {
    if (model::ContainsIgnoringCase(heading, mark)) return unit;
  }
  return otherwise;
}

void ReadGeometry(model::Session& session, FieldReader& reader) {
  // All six are read before any is stored, so a fault among them leaves these fields as the reset
  // left them.
  const double h = reader.ReadNumberField();
  const double le = reader.ReadNumberField();
  const double lw = reader.ReadNumberField();
  const double rc = reader.ReadNumberField();
  const double rw = reader.ReadNumberField();
  const double porosity = reader.ReadNumberField();
  model::ProjectRecord& record = session.record;
  record.SetText(TextKey::H, NumberText(h));
  record.SetText(TextKey::LW, NumberText(lw));
  record.SetText(TextKey::LE, NumberText(le));
  // The file's rw and rc are stored doubled and porosity times 100: 0.25 becomes 25.
  record.SetText(TextKey::DW, NumberText(model::Finite(2 * rw)));
  record.SetText(TextKey::DC, NumberText(model::Finite(2 * rc)));
  record.SetText(TextKey::DP, NumberText(model::Finite(100 * porosity)));
}

void SelectUnits(model::Session& session, model::Outcome& read, std::string_view heading) {
  using model::LengthUnit;
  using model::TimeUnit;
  const int time_unit = model::ListIndex(UnitFromMarks(heading,
                                                       {{"(sec)", TimeUnit::kSeconds},
                                                        {"(min)", TimeUnit::kMinutes},
                                                        {"(hr)", TimeUnit::kHours},
                                                        {"(day)", TimeUnit::kDays}},
                                                       TimeUnit::kSeconds));
  // The marks include their brackets, so a heading with (min) matches neither (m) nor (in).
  const int length_unit = model::ListIndex(UnitFromMarks(heading,
                                                         {{"(ft)", LengthUnit::kFeet},
                                                          {"(in)", LengthUnit::kInches},
                                                          {"(m)", LengthUnit::kMetres},
                                                          {"(cm)", LengthUnit::kCentimetres}},
                                                         LengthUnit::kFeet));
  auto select = [&](ChoiceKey key, int index) {
    model::TakeMessages(read, model::SelectChoice(session, key, index));
  };
  select(ChoiceKey::TIMEUNITS, time_unit);
  select(ChoiceKey::KTIMEUNITS, model::ListIndex(TimeUnit::kDays));
  select(ChoiceKey::VERMEASUNITS, length_unit);
  select(ChoiceKey::RADMEASUNITS, length_unit);
  select(ChoiceKey::WATERUNITS, length_unit);
  select(ChoiceKey::KLENGTHUNITS, model::ListIndex(LengthUnit::kMetres));
  select(ChoiceKey::HEADMEASMETHOD, model::ListIndex(model::MeasurementMethod::kChangeInHead));
  select(ChoiceKey::SLUGTESTTYPE, model::ListIndex(model::SlugTestType::kRisingHead));
  session.record.SetText(TextKey::PRESLUG, {});
}

// The boxes of the unit selections gather in `read`.
void ReadInOrder(model::Session& session, model::Outcome& read, FieldReader& reader) {
  ReadGeometry(session, reader);
  // The sixth number has already consumed its separator; when that was a line end, this drops the
  // whole following line.
  reader.ReadLine();
  const double count = reader.ReadNumberField();
  SelectUnits(session, read, reader.ReadLine());

  // No room is reserved from the count: a count far beyond the file ends in
  // the past-end fault, not in an allocation of its size.
  std::vector<LegacyReading> readings;
  // A count of 2.5 gives two readings, zero or less gives none. A fault in the loop leaves the
  // grid as the reset left it, since loading comes after.
  for (long long reading = 1; reading <= count; ++reading) {
    const double time = reader.ReadNumberField();
    const double change_in_head = reader.ReadNumberField();
    const double weight = reader.ReadNumberField();
    readings.push_back({time, change_in_head, weight});
  }

  LoadedDataPoints loaded;
  loaded.Reserve(readings.size(), 0);
  for (const LegacyReading& reading : readings) {
    const int row = loaded.AddRow();
    loaded.SetTimeText(row, NumberText(reading.time));
    loaded.SetLevelText(row, NumberText(reading.change_in_head));
  }
  LoadRecoveryGrid(session, std::move(loaded));

  const model::ProjectRecord& record = session.record;
  std::vector<std::string>& ignore_list = session.record.ignore_list;
  ignore_list.clear();
  // Must follow the loading of the grid, whose texts make the keys. Row 0 is the heading, so
  // readings[0] is row 1.
  for (std::size_t i = 0; i < readings.size(); ++i) {
    if (readings[i].weight < 1) {
      const int row = static_cast<int>(i) + 1;
      ignore_list.push_back(model::ReadingKey(record.TimeText(row), record.LevelText(row)));
    }
  }
}

}  // namespace

std::optional<LegacyInputHead> ReadLegacyInputHead(FieldReader& reader, std::string first_line) {
  LegacyInputHead head;
  head[0] = std::move(first_line);
  reader.LoadLines(5);
  for (std::size_t line = 1; line < head.size(); ++line) {
    // Checked before each read, since ReadLine at the end would raise a fault where the file is
    // merely to be refused.
    if (reader.AtEnd()) return std::nullopt;
    head[line] = reader.ReadLine();
  }
  if (reader.AtEnd()) return std::nullopt;
  if (!model::ContainsIgnoringCase(reader.ReadLine(), " Le ")) return std::nullopt;
  reader.LoadRest();
  return head;
}

model::Outcome ReadLegacyInputFile(model::Session& session, const std::string& path,
                                   const LegacyInputHead& head, FieldReader& reader) {
  // The reset's boxes come first; a fault of the reset is not one of the
  // file's.
  model::Outcome read;
  model::TakeMessages(read, model::ResetProject(session));
  model::ProjectRecord& record = session.record;
  record.SetText(TextKey::TITLE0, model::Trimmed(head[0]));
  record.SetText(TextKey::RPNAME, model::Trimmed(head[1]));
  record.SetText(TextKey::RPJOBNUM, model::Trimmed(head[2]));
  record.SetText(TextKey::WELLLABEL, model::Trimmed(head[3]));
  // Set before the reading starts, so path and title stay when a fault cuts it short.
  session.project_file_path = path;
  session.path_is_older_input = true;
  session.SetWindowTitle(model::WindowTitleFor(path));
  try {
    ReadInOrder(session, read, reader);
  } catch (const model::Fault& fault) {
    model::Outcome ended = model::FaultOutcome(fault);
    // The boxes gathered before the fault go in front of its own, which keeps them in the order
    // they arose.
    ended.messages.insert(ended.messages.begin(), read.messages.begin(), read.messages.end());
    return ended;
  }
  return read;
}

}  // namespace quenzo::files
