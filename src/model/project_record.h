#pragma once

#include <array>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "model/analysis_choices.h"
#include "toolkit/change_listener.h"
#include "toolkit/text_grid.h"

namespace quenzo::model {

// The typed fields of the record, named by their project-file keys. The
// order is that of the file: 20 SITEID keys, 7 WELLID keys, the WELLGEO
// values, PRESLUG, the three titles.
enum class TextKey : int {
  LUSTNO, USTNO, SITENAME, SITEADD, SITECITY, SITESTATE, SITEZIP,
  RPNAME, RPADD, RPCITY, RPSTATE, RPZIP, RPJOBNUM,
  CFNAME, CFADD, CFCITY, CFSTATE, CFZIP, CGWPNAME, CGWPNUM,
  WELLLABEL, TESTDATE, TESTBY1, TESTBY2, TESTBY3, ANAYSBY, SLUGVOLUME,
  H, LW, LE, DW, DC, DP,
  PRESLUG,
  TITLE0, TITLE1, TITLE2,
};
inline constexpr int kTextKeyCount = static_cast<int>(TextKey::TITLE2) + 1;

// The fields chosen from a list, as the index of the entry (kNoSelection
// when none is selected). PICSELECT is 1 or 2.
enum class ChoiceKey : int {
  VERMEASUNITS, RADMEASUNITS, PICSELECT,
  TIMEUNITS, WATERUNITS, HEADMEASMETHOD, SLUGTESTTYPE,
  KTIMEUNITS, KLENGTHUNITS,
};
inline constexpr int kChoiceKeyCount = static_cast<int>(ChoiceKey::KLENGTHUNITS) + 1;

std::string_view KeyName(TextKey key);
std::string_view KeyName(ChoiceKey key);
std::optional<TextKey> FindTextKey(std::string_view name);
std::optional<ChoiceKey> FindChoiceKey(std::string_view name);

// The keys of each group in the order of the file.
std::span<const TextKey> SiteIdKeys();
std::span<const TextKey> WellIdKeys();
std::span<const TextKey> WellGeoValueKeys();
// The seven consultant fields, which New Project keeps.
std::span<const TextKey> ConsultantKeys();

// Columns of the readings grid RecDatGrid: the row number, then the texts.
inline constexpr int kReadingTimeColumn = 1;
inline constexpr int kReadingLevelColumn = 2;
inline constexpr int kReadingRowsAfterReset = 50;

// Everything the user enters for one analysis, as typed texts and chosen
// indices. Nothing is converted here; the checks read the texts afresh.
struct ProjectRecord {
  ProjectRecord();

  std::string& Text(TextKey key) { return texts[static_cast<std::size_t>(key)]; }
  const std::string& Text(TextKey key) const { return texts[static_cast<std::size_t>(key)]; }
  int& Choice(ChoiceKey key) { return choices[static_cast<std::size_t>(key)]; }
  int Choice(ChoiceKey key) const { return choices[static_cast<std::size_t>(key)]; }

  // Where the record reports its changes, the readings grid's included.
  void SetListener(toolkit::ChangeListener& listener);
  // Set a field and report it. Typing, the file readers, the checks and the
  // reset all come through here; a list choice with its follow-on effects
  // comes through SelectChoice.
  void SetText(TextKey key, std::string text);
  void SetChoice(ChoiceKey key, int index);

  // The readings table DATAPOINT: rows 1 to ReadingRows(), each a time text
  // and a water-level text. It is the grid RecDatGrid itself, so the panel and
  // every consumer see one copy.
  int ReadingRows() const { return readings.Rows() - 1; }
  std::string_view TimeText(int row) const { return readings.Cell(row, kReadingTimeColumn); }
  std::string_view LevelText(int row) const { return readings.Cell(row, kReadingLevelColumn); }

  std::array<std::string, kTextKeyCount> texts;
  std::array<int, kChoiceKeyCount> choices{};
  toolkit::TextGrid readings;
  // LSWEIGHT: the keys of the readings left out of the fit, in order.
  std::vector<std::string> ignore_list;
  // The analyst's choices beyond the method's fixed steps; all at their
  // defaults after a reset.
  AnalysisChoices analysis_choices;

 private:
  toolkit::ChangeListener* listener_ = &toolkit::NoChangeListener();
};

// The key of a reading: its time text joined directly to its water-level
// text, both trimmed, and the joined text trimmed again.
std::string ReadingKey(std::string_view time_text, std::string_view level_text);
// The same key written into `room`, which is reused: no allocation per
// reading when a million keys are made one after another. Valid until
// `room` changes; the texts lie outside it.
std::string_view MakeReadingKey(std::string_view time_text, std::string_view level_text,
                                std::string& room);

}  // namespace quenzo::model
