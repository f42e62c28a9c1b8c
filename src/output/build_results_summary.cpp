#include "output/build_results_summary.h"

#include <string_view>
#include <utility>

#include "model/checked_math.h"
#include "model/fault.h"
#include "model/conductivity_display.h"
#include "model/list_entries.h"
#include "model/number_text.h"
#include "model/plain_text.h"
#include "model/units.h"
#include "output/details_text.h"
#include "output/unit_headings.h"

namespace quenzo::output {
namespace {

using model::ChoiceKey;
using model::TextKey;

// A fitted ln(Y) at or below this counts as a fitted Y of 0.
constexpr double kLowestFittedLn = -30;

std::string Joined(std::string_view label, std::string_view text, std::string_view unit) {
  std::string line(label);
  line += text;
  line += " ";
  line += unit;
  return line;
}

// The table's rows take the points' numbers; their texts are made from the
// readings' texts the check kept when they are shown or written.
void CopyPoints(const model::RecoveryTable& recovery, model::ResultsSummary& summary) {
  model::ResultsTable& table = summary.results_table;
  table.clear();
  table.reserve(recovery.points.size());
  for (const model::RecoveryPoint& point : recovery.points) {
    table.push_back({.row = point.row,
                     .time_value = point.time,
                     .time_sec = point.time_seconds,
                     .weight = point.weight,
                     .y_value = point.y});
  }
  table.KeepTexts(recovery.texts, recovery.y_text_count);
  summary.point_count = static_cast<int>(table.size());
}

// The fitted-Y texts are made when shown or written; a fitted Y that single
// precision cannot hold is the overflow fault here, where its text is due,
// and the rows from there on have none.
void MakeFitYTexts(model::ResultsSummary& summary) {
  model::ResultsTable& table = summary.results_table;
  std::size_t made = 0;
  try {
    for (const model::ResultsTableRow& row : std::as_const(table)) {
      static_cast<void>(model::ToSingle(model::FromCentimetres(row.fit_y_cm, summary.level_unit)));
      ++made;
    }
  } catch (const model::Fault&) {
    table.MadeFitYTexts(made, summary.level_unit);
    throw;
  }
  table.MadeFitYTexts(made, summary.level_unit);
}

std::string RecoveryHeader(const model::ProjectRecord& record) {
  const int level_unit = record.Choice(ChoiceKey::WATERUNITS);
  const int method = record.Choice(ChoiceKey::HEADMEASMETHOD);
  if (level_unit == model::kNoSelection || method == model::kNoSelection) return {};
  std::string header = "Recovery:";
  header += model::MeasurementMethodLetter(model::MeasurementMethodAt(method));
  header += "(";
  header += model::LengthUnitName(model::LengthUnitAt(level_unit));
  header += ")";
  return header;
}

void FillGeometryLines(const model::GeometryValues& geometry, model::ResultsSummary& summary) {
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
}

void FillTestLines(const model::ProjectRecord& record, model::ResultsSummary& summary) {
  const std::optional<model::MeasurementMethod> method =
      model::MeasurementMethodAt(record.Choice(ChoiceKey::HEADMEASMETHOD));
  summary.slug_test_type_line = "Slug Test Type: ";
  summary.slug_test_type_line +=
      model::SlugTestTypeName(model::SlugTestTypeAt(record.Choice(ChoiceKey::SLUGTESTTYPE)));
  summary.recovery_data_type_line = "Recovery Data Type: ";
  summary.recovery_data_type_line += model::MeasurementMethodName(method);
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

  CopyPoints(recovery, summary);

  summary.y_axis_min = recovery.plot_ranges.y_axis_min;
  summary.y_axis_max = recovery.plot_ranges.y_axis_max;
  summary.x_max = recovery.plot_ranges.x_max;
  summary.slope = analysis.fit.slope;
  summary.intercept = analysis.fit.intercept;
  summary.k_value = analysis.k_cm_per_s;

  summary.slope_line = "Slope: " + model::ResultText(summary.slope);
  summary.intercept_line = "Intercept: " + model::ResultText(summary.intercept);

  summary.time_unit = recovery.time_unit;
  summary.level_unit = recovery.level_unit;

  summary.time_header = TimeHeading(summary.time_unit);
  summary.y_header = LevelHeading("Y", summary.level_unit);
  summary.fit_y_header = LevelHeading("Fit Y", summary.level_unit);
  summary.recovery_header = RecoveryHeader(session.record);

  for (model::ResultsTableRow& row : summary.results_table) {
    const double fitted_ln = summary.slope * row.time_sec + summary.intercept;
    row.fit_y_cm = fitted_ln > kLowestFittedLn ? model::Exp(fitted_ln) : 0.0;
  }
  MakeFitYTexts(summary);

  summary.fit_criteria_header = "Fit Criteria";
  summary.results_table.MadeFitCriteria();

  summary.k_line = model::ConductivityText(session.record, summary.k_value);

  FillGeometryLines(analysis.geometry, summary);
  FillCoefficientLines(analysis.factors, summary);
  FillTestLines(session.record, summary);

  summary.details_text = DetailsText(summary, session.record);
}

}  // namespace

model::Outcome BuildResultsSummary(model::Session& session) {
  try {
    BuildInOrder(session);
  } catch (const model::Fault& fault) {
    return {model::kError, fault.MessageText()};
  }
  return {};
}

}  // namespace quenzo::output
