/*
 * Composes the grid headings and the pre-slug caption from the units and method chosen in the
 * record. SetUpGridHeadings gives the readings, check and weight grids texts without units; the
 * two Relabel functions later overwrite the columns that name a unit or method. The readings grid
 * keeps its headings as ordinary cells of row 0, while the others take theirs through SetHeading.
 */
#include "model/grid_headings.h"

#include "model/list_entries.h"
#include "model/units.h"

namespace quenzo::model {
namespace {

constexpr std::string_view kLineBreak = "\r\n";
constexpr std::string_view kNotApplicable = "Not Applicable";

// Columns of the details grid ComputeYGrid.
constexpr int kDetailsTimeColumn = 0;
// These numbers repeat the column constants in details_grid.cpp, so a column moved there must be
// moved here as well.
constexpr int kDetailsYColumn = 1;
constexpr int kDetailsFitYColumn = 2;

std::string Joined(std::initializer_list<std::string_view> parts) {
  std::string text;
  for (std::string_view part : parts) text += part;
  return text;
}

// Guards the name lookups, which raise a fault when a list has no selection.
bool HasLevelSelection(const ProjectRecord& record) {
  return record.Choice(ChoiceKey::WATERUNITS) != kNoSelection &&
         record.Choice(ChoiceKey::HEADMEASMETHOD) != kNoSelection;
}

}  // namespace

void SetUpGridHeadings(Session& session) {
  const std::string sample = Joined({"Sample", kLineBreak, " Number"});
  const std::string blank_y = Joined({" ", kLineBreak, "   Y"});
  toolkit::TextGrid& readings = session.record.readings;
  readings.SetCell(0, 0, sample);
  readings.SetCell(0, kReadingTimeColumn, "Time");
  readings.SetCell(0, kReadingLevelColumn, "Y");
  session.check_grid.SetHeading(0, sample);
  // The check grid is addressed with the readings grid's column numbers, so its time and Y columns
  // must stay in the same places.
  session.check_grid.SetHeading(kReadingTimeColumn, "Time");
  session.check_grid.SetHeading(kReadingLevelColumn, blank_y);
  session.weight_grid.SetHeading(0, sample);
  session.weight_grid.SetHeading(kWeightTimeColumn, "Time");
  session.weight_grid.SetHeading(kWeightYColumn, blank_y);
  session.weight_grid.SetHeading(kWeightMarkColumn, Joined({"Criteria", kLineBreak, "(U/I)"}));
}

void RelabelLevelHeadings(Session& session) {
  const ProjectRecord& record = session.record;
  if (!HasLevelSelection(record)) return;
  const std::string_view unit = LengthUnitName(LengthUnitAt(record.Choice(ChoiceKey::WATERUNITS)));
  const std::string_view letter =
      MeasurementMethodLetter(MeasurementMethodAt(record.Choice(ChoiceKey::HEADMEASMETHOD)));
  // With method H and feet the cell reads "Recovery" and, on its second line, "H   (ft)".
  session.record.readings.SetCell(0, kReadingLevelColumn,
                                  Joined({"Recovery", kLineBreak, letter, "   (", unit, ")"}));
  // The letter stays Y under methods D and H too, because these columns show Y and not the reading
  // as entered.
  const std::string y_heading = Joined({" ", kLineBreak, "Y", "   (", unit, ")"});
  session.check_grid.SetHeading(kReadingLevelColumn, y_heading);
  session.weight_grid.SetHeading(kWeightYColumn, y_heading);
  session.details_grid.SetHeading(kDetailsYColumn, Joined({"Y", " (", unit, ")"}));
  session.details_grid.SetHeading(kDetailsFitYColumn, Joined({"Fit Y", " (", unit, ")"}));
}

void RelabelTimeHeadings(Session& session) {
  const int time_unit = session.record.Choice(ChoiceKey::TIMEUNITS);
  // Without a unit the earlier headings stay as they are.
  if (time_unit == kNoSelection) return;
  const std::string_view unit = TimeUnitName(TimeUnitAt(time_unit));
  const std::string heading = Joined({"Time", kLineBreak, "(", unit, ")"});
  session.record.readings.SetCell(0, kReadingTimeColumn, heading);
  session.check_grid.SetHeading(kReadingTimeColumn, heading);
  session.weight_grid.SetHeading(kWeightTimeColumn, heading);
  session.details_grid.SetHeading(kDetailsTimeColumn, Joined({"Time", " (", unit, ")"}));
}

std::string PreSlugCaption(const ProjectRecord& record) {
  if (!HasLevelSelection(record)) return {};
  const std::optional<MeasurementMethod> method =
      MeasurementMethodAt(record.Choice(ChoiceKey::HEADMEASMETHOD));
  if (method == MeasurementMethod::kChangeInHead) return std::string(kNotApplicable);
  // The method's name already ends in a blank, so none is added before the bracket: "D: Depth to
  // Groundwater " and "ft" join to "D: Depth to Groundwater (ft)".
  return Joined({MeasurementMethodName(method), "(",
                 LengthUnitName(LengthUnitAt(record.Choice(ChoiceKey::WATERUNITS))), ")"});
}

// With no method selected the lookup gives none, which differs from kChangeInHead, so the field is
// shown although its caption is empty.
bool PreSlugFieldShown(const ProjectRecord& record) {
  return MeasurementMethodAt(record.Choice(ChoiceKey::HEADMEASMETHOD)) !=
         MeasurementMethod::kChangeInHead;
}

}  // namespace quenzo::model
