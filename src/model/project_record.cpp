/*
 * Ties the record's keys to their written names and reports changes to a listener. The name tables
 * serve both directions: KeyName indexes them by the key's enum value, and the Find functions turn
 * a position back into a key. SetText and SetChoice go through the listener, so SetListener has to
 * supply one that is still alive. The reading keys are built separately, from the texts passed in
 * alone.
 */
#include "model/project_record.h"

#include <algorithm>
#include <cstring>

#include "model/plain_text.h"

namespace quenzo::model {
namespace {

// The order must follow the enum values of TextKey: swapping two names still compiles, but both
// lookups would then pair them with the wrong keys.
constexpr std::array<std::string_view, kTextKeyCount> kTextKeyNames{
    "LUSTNO", "USTNO", "SITENAME", "SITEADD", "SITECITY", "SITESTATE", "SITEZIP",
    "RPNAME", "RPADD", "RPCITY", "RPSTATE", "RPZIP", "RPJOBNUM",
    "CFNAME", "CFADD", "CFCITY", "CFSTATE", "CFZIP", "CGWPNAME", "CGWPNUM",
    "WELLLABEL", "TESTDATE", "TESTBY1", "TESTBY2", "TESTBY3", "ANAYSBY", "SLUGVOLUME",
    "H", "LW", "LE", "DW", "DC", "DP",
    "PRESLUG",
    "TITLE0", "TITLE1", "TITLE2"};

constexpr std::array<std::string_view, kChoiceKeyCount> kChoiceKeyNames{
    "VERMEASUNITS", "RADMEASUNITS", "PICSELECT",
    "TIMEUNITS", "WATERUNITS", "HEADMEASMETHOD", "SLUGTESTTYPE",
    "KTIMEUNITS", "KLENGTHUNITS"};

constexpr std::array kSiteIdKeys{
    TextKey::LUSTNO, TextKey::USTNO, TextKey::SITENAME, TextKey::SITEADD, TextKey::SITECITY,
    TextKey::SITESTATE, TextKey::SITEZIP, TextKey::RPNAME, TextKey::RPADD, TextKey::RPCITY,
    TextKey::RPSTATE, TextKey::RPZIP, TextKey::RPJOBNUM, TextKey::CFNAME, TextKey::CFADD,
    TextKey::CFCITY, TextKey::CFSTATE, TextKey::CFZIP, TextKey::CGWPNAME, TextKey::CGWPNUM};

constexpr std::array kWellIdKeys{TextKey::WELLLABEL, TextKey::TESTDATE, TextKey::TESTBY1,
                                 TextKey::TESTBY2,   TextKey::TESTBY3,  TextKey::ANAYSBY,
                                 TextKey::SLUGVOLUME};

constexpr std::array kWellGeoValueKeys{TextKey::H,  TextKey::LW, TextKey::LE,
                                       TextKey::DW, TextKey::DC, TextKey::DP};

// These are also the last seven entries of kSiteIdKeys.
constexpr std::array kConsultantKeys{TextKey::CFNAME,  TextKey::CFADD,    TextKey::CFCITY,
                                     TextKey::CFSTATE, TextKey::CFZIP,    TextKey::CGWPNAME,
                                     TextKey::CGWPNUM};

template <typename Key, std::size_t N>
std::optional<Key> FindKey(const std::array<std::string_view, N>& names, std::string_view name) {
  // The match is exact, case included: "PICSELECT" is found at position 2 and becomes the key of
  // value 2, while "picselect" gives nothing.
  const auto found = std::find(names.begin(), names.end(), name);
  if (found == names.end()) return std::nullopt;
  return static_cast<Key>(found - names.begin());
}

}  // namespace

std::string_view KeyName(TextKey key) { return kTextKeyNames[static_cast<std::size_t>(key)]; }
std::string_view KeyName(ChoiceKey key) { return kChoiceKeyNames[static_cast<std::size_t>(key)]; }

std::optional<TextKey> FindTextKey(std::string_view name) {
  return FindKey<TextKey>(kTextKeyNames, name);
}

std::optional<ChoiceKey> FindChoiceKey(std::string_view name) {
  return FindKey<ChoiceKey>(kChoiceKeyNames, name);
}

std::span<const TextKey> SiteIdKeys() { return kSiteIdKeys; }
std::span<const TextKey> WellIdKeys() { return kWellIdKeys; }
std::span<const TextKey> WellGeoValueKeys() { return kWellGeoValueKeys; }
std::span<const TextKey> ConsultantKeys() { return kConsultantKeys; }

ProjectRecord::ProjectRecord()
    : readings(kReadingRowsAfterReset + 1, 3, 1, 1, toolkit::RowNumbers::kFirstColumn) {}

void ProjectRecord::SetListener(toolkit::ChangeListener& listener) {
  // Just the address is kept, and the readings get the same listener.
  listener_ = &listener;
  readings.SetListener(listener);
}

void ProjectRecord::SetText(TextKey key, std::string text) {
  // Stored before the call, so a listener that reads the field back sees the new text. An
  // unchanged text is reported too.
  Text(key) = std::move(text);
  listener_->FieldChanged(KeyName(key));
}

void ProjectRecord::SetChoice(ChoiceKey key, int index) {
  Choice(key) = index;
  listener_->FieldChanged(KeyName(key));
}

// Joins the trimmed texts without a separator: " 1.5" and "20 " give "1.520". The result points
// into `room`, so it holds only until `room` is changed or destroyed.
std::string_view MakeReadingKey(std::string_view time_text, std::string_view level_text,
                                std::string& room) {
  const std::string_view time = TrimBlanks(time_text);
  const std::string_view level = TrimBlanks(level_text);
  // The room only grows: after the first few keys it is never sized again.
  const std::size_t length = time.size() + level.size();
  if (room.size() < length) room.resize(length);
  // An empty view may carry a null pointer, which memcpy must not get even for zero bytes.
  if (!time.empty()) std::memcpy(room.data(), time.data(), time.size());
  if (!level.empty()) std::memcpy(room.data() + time.size(), level.data(), level.size());
  // The length bounds the view because `room` may still hold the tail of a longer, earlier key.
  return TrimBlanks(std::string_view(room.data(), length));
}

std::string ReadingKey(std::string_view time_text, std::string_view level_text) {
  std::string room;
  // Copied into a string of its own, since `room` ends with this call.
  return std::string(MakeReadingKey(time_text, level_text, room));
}

}  // namespace quenzo::model
