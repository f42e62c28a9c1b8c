/*
 * Turns the finished analysis and the record into the results summary, in one fixed sequence that
 * a fault can stop at any step. The table and the numbers come first, then the units and headings,
 * then the check of the fitted Ys, and after it the K, geometry, coefficient and test lines. The
 * details text is made last from those lines. The order decides which fields are filled when a
 * fault occurs, so moving a step changes what remains to be shown. Faults leave the sequence as
 * exceptions and become an outcome at the outer function.
 */
#include "output/build_results_summary.h"

#include <algorithm>
#include <optional>
#include <string_view>
#include <utility>

#include "model/common_fault.h"
#include "model/checked_math.h"
#include "model/fault.h"
#include "model/conductivity_display.h"
#include "model/list_entries.h"
#include "model/number_text.h"
#include "model/plain_text.h"
#include "model/units.h"
#include "output/details_text.h"
#include "output/unit_headings.h"
#include "toolkit/parallel_blocks.h"

namespace quenzo::output {
namespace {

using model::ChoiceKey;
using model::TextKey;

// "H: ", "12" and "ft" give "H: 12 ft". The label brings its own blank; the one before the unit is
// added here, even after an empty text.
std::string Joined(std::string_view label, std::string_view text, std::string_view unit) {
  std::string line(label);
  line += text;
  line += " ";
  line += unit;
  return line;
}

// Rows are checked in blocks of so many, on several threads at once when
// there are many.
constexpr std::size_t kRowsPerBlock = 16384;

// The first rows, in a block, whose fitted Y in cm overflows, and whose
// fitted Y in the level unit does not fit single precision.
struct FitYFaults {
  // Both fields hold rows of the whole table, not offsets into the block, so results of different
  // blocks can be merged as they are.
  std::optional<std::size_t> exponent;
  std::optional<std::size_t> single;
};

FitYFaults FindFitYFaults(const model::ResultsTable& table, std::optional<model::LengthUnit> unit,
                          std::size_t first) {
  // The last block may be short: of 20000 rows, the second block covers 16384 to 19999.
  const std::size_t end = std::min(table.size(), first + kRowsPerBlock);
  FitYFaults faults;
  for (std::size_t i = first; i < end; ++i) {
    double fit_y_cm = 0;
    try {
      fit_y_cm = table.FitYcm(i);
    } catch (const model::Fault&) {
      faults.exponent = i;
      // This fault ends the building whatever else is found, so the rest of the block need not be
      // looked at.
      return faults;
    }
    // After a first single-precision fault the scan goes on, because a later row may still
    // overflow in cm, and that fault takes precedence. Only the conversion is skipped.
    if (faults.single) continue;
    try {
      // The converted value is dropped; the call is made for the fault it may raise.
      static_cast<void>(model::ToSingle(model::FromCentimetres(fit_y_cm, unit)));
    } catch (const model::Fault&) {
      faults.single = i;
    }
  }
  return faults;
}

// The fitted Y of every row, and its text, are made when shown or written;
// here the faults are found that making them all now, one row after another,
// would meet. A fitted Y in cm that overflows ends the building before any
// fitted-Y text is made; then a fitted Y too large for its text is the
// overflow fault where its text is due, and the rows from there on have none.
void CheckFitYs(model::ResultsSummary& summary) {
  model::ResultsTable& table = summary.results_table;
  FitYFaults found;
  toolkit::RunBlocksInOrder<FitYFaults>(
      table.size(), kRowsPerBlock,
      [&](std::size_t block) {
        return FindFitYFaults(table, summary.level_unit, block * kRowsPerBlock);
      },
      [&](std::size_t, FitYFaults& block) {
        // The first find is kept, which is the lowest row as long as the blocks arrive in row
        // order. With finds at rows 20000 and 40000, the second and third blocks, 20000 stays.
        if (!found.exponent) found.exponent = block.exponent;
        if (!found.single) found.single = block.single;
      });
  // Tested before the single-precision fault even if that one lies in an earlier row; no fitted-Y
  // text is then recorded as made.
  if (found.exponent) model::RaiseOverflow();
  // Recorded before the fault below is raised, so that the rows ahead of it keep their texts: a
  // fault at row 5 records 5 texts, rows 0 to 4. Without a fault the count is the whole table.
  table.MadeFitYTexts(found.single.value_or(table.size()), summary.level_unit);
  if (found.single) model::RaiseOverflow();
}

std::string RecoveryHeader(const model::ProjectRecord& record) {
  const int level_unit = record.Choice(ChoiceKey::WATERUNITS);
  const int method = record.Choice(ChoiceKey::HEADMEASMETHOD);
  // LengthUnitName raises a fault without a unit. Returning an empty header for a missing
  // selection lets the building go on.
  if (level_unit == model::kNoSelection || method == model::kNoSelection) return {};
  std::string header = "Recovery:";
  header += model::MeasurementMethodLetter(model::MeasurementMethodAt(method));
  header += "(";
  header += model::LengthUnitName(model::LengthUnitAt(level_unit));
  header += ")";
  return header;
}

void FillGeometryLines(const model::GeometryValues& geometry, model::ResultsSummary& summary) {
  // Both unit names are fetched before any line is set, so a missing unit raises its fault with
  // all the geometry lines still untouched.
  const std::string_view vertical = model::LengthUnitName(geometry.vertical_unit);
  const std::string_view radial = model::LengthUnitName(geometry.radial_unit);
  summary.h_line = Joined("H: ", geometry.h_text, vertical);
  summary.lw_line = Joined("Lw: ", geometry.lw_text, vertical);
  summary.le_line = Joined("Le: ", geometry.le_text, vertical);
  summary.dw_line = Joined("dw: ", geometry.dw_text, radial);
  summary.rw_line = Joined("rw: ", model::ResultText(geometry.rw), radial);
  summary.dc_line = Joined("dc: ", geometry.dc_text, radial);
  summary.rc_line = Joined("rc: ", model::ResultText(geometry.rc), radial);
  summary.porosity_line = "Drained Filter Pack Porosity (%): " + geometry.dpor_text;
  summary.re_line = Joined("Effective Radius (re): ", model::ResultText(geometry.rc_effective), radial);
}

void FillCoefficientLines(const model::BouwerRiceFactors& factors, model::ResultsSummary& summary) {
  summary.le_rw_line = "Le/rw: " + factors.le_rw_text;
  summary.a_line = "A: " + factors.a_text;
  summary.b_line = "B: " + factors.b_text;
  summary.c_line = "C: " + factors.c_text;
  summary.ln_re_rw_line = "Ln(Re/rw): " + factors.ln_re_rw_text;
  // An empty line makes DetailsText leave the entry out instead of showing a blank one.
  summary.coefficient_source_line = factors.source == model::CoefficientSource::kFitted
                                        ? "Coefficients: Van Rooy (1988) fitted curves"
                                        : "";
}

void FillTestLines(const model::ProjectRecord& record, model::ResultsSummary& summary) {
  const std::optional<model::MeasurementMethod> method =
      model::MeasurementMethodAt(record.Choice(ChoiceKey::HEADMEASMETHOD));
  summary.slug_test_type_line = "Slug Test Type: ";
  summary.slug_test_type_line +=
      model::SlugTestTypeName(model::SlugTestTypeAt(record.Choice(ChoiceKey::SLUGTESTTYPE)));
  summary.recovery_data_type_line = "Recovery Data Type: ";
  summary.recovery_data_type_line += model::MeasurementMethodName(method);
  // For a change in head neither the level unit nor the record's water level is read here, so a
  // missing unit cannot raise a fault at this line.
  summary.static_water_level_line =
      method == model::MeasurementMethod::kChangeInHead
          ? std::string("Static Water Level: Not Applicable")
          : Joined("Static Water Level: ", model::Trimmed(record.Text(TextKey::PRESLUG)),
                   model::LengthUnitName(summary.level_unit));
}

void BuildInOrder(model::Session& session) {
  const model::AnalysisResult& analysis = session.analysis;
  const model::RecoveryTable& recovery = analysis.recovery;
  model::ResultsSummary& summary = session.summary;

  summary.results_table.Take(recovery);
  // Read after Take, which gives the table its rows.
  summary.point_count = static_cast<int>(summary.results_table.size());

  summary.y_axis_min = recovery.plot_ranges.y_axis_min;
  summary.y_axis_max = recovery.plot_ranges.y_axis_max;
  summary.x_max = recovery.plot_ranges.x_max;
  summary.slope = analysis.fit.slope;
  summary.intercept = analysis.fit.intercept;
  summary.k_value = analysis.k_cm_per_s;

  summary.slope_line = "Slope: " + model::ResultText(summary.slope);
  summary.intercept_line = "Intercept: " + model::ResultText(summary.intercept);

  summary.time_unit = recovery.time_unit;
  // The units come from the analysed table, while RecoveryHeader reads the record's present lists.
  // The level unit must be set before CheckFitYs, which converts with it.
  summary.level_unit = recovery.level_unit;

  summary.time_header = TimeHeading(summary.time_unit);
  summary.y_header = LevelHeading("Y", summary.level_unit);
  summary.fit_y_header = LevelHeading("Fit Y", summary.level_unit);
  summary.recovery_header = RecoveryHeader(session.record);

  // The fit has to be in the table before CheckFitYs asks it for fitted Ys.
  summary.results_table.SetFit(summary.slope, summary.intercept);
  CheckFitYs(summary);

  summary.fit_criteria_header = "Fit Criteria";
  // Reached only when every fitted Y passed the check; after an overflow the criteria and all the
  // lines below are not made.
  summary.results_table.MadeFitCriteria();

  summary.k_line = model::ConductivityText(session.record, summary.k_value);

  FillGeometryLines(analysis.geometry, summary);
  FillCoefficientLines(analysis.factors, summary);
  FillTestLines(session.record, summary);

  // Has to stay last, since it copies the lines set above.
  summary.details_text = DetailsText(summary, session.record);
}

}  // namespace

// Only model::Fault becomes an outcome; any other exception passes on to the caller.
model::Outcome BuildResultsSummary(model::Session& session) {
  try {
    BuildInOrder(session);
  } catch (const model::Fault& fault) {
    return model::FaultOutcome(fault);
  }
  return {};
}

}  // namespace quenzo::output
