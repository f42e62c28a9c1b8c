#include "output/build_results_summary.h"

#include <string_view>

#include "model/checked_math.h"
#include "model/common_fault.h"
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

void CopyPoints(const model::RecoveryTable& recovery, model::ResultsSummary& summary) {
  summary.ResultsTable.clear();
  summary.ResultsTable.reserve(recovery.points.size());
  for (const model::RecoveryPoint& point : recovery.points) {
    summary.ResultsTable.push_back({.TimeText = point.time_text,
                                    .TimeValue = point.time,
                                    .TimeSec = point.time_seconds,
                                    .LevelText = point.reading_text,
                                    .Weight = point.weight,
                                    .YText = point.y_text,
                                    .YValue = point.y});
  }
  summary.PointCount = static_cast<int>(summary.ResultsTable.size());
}

std::string RecoveryHeader(const model::ProjectRecord& record) {
  const int level_unit = record.Choice(ChoiceKey::WATERUNITS);
  const int method = record.Choice(ChoiceKey::HEADMEASMETHOD);
  if (level_unit == model::kNoSelection || method == model::kNoSelection) return {};
  std::string header = "Recovery:";
  header += model::MeasurementMethodLetter(method);
  header += "(";
  header += model::LengthUnitName(level_unit);
  header += ")";
  return header;
}

void FillGeometryLines(const model::GeometryValues& geometry, model::ResultsSummary& summary) {
  const std::string_view vertical = model::LengthUnitName(geometry.vertical_unit);
  const std::string_view radial = model::LengthUnitName(geometry.radial_unit);
  summary.HLine = Joined("H: ", geometry.h_text, vertical);
  summary.LwLine = Joined("Lw: ", geometry.lw_text, vertical);
  summary.LeLine = Joined("Le: ", geometry.le_text, vertical);
  summary.DwLine = Joined("dw: ", geometry.dw_text, radial);
  summary.RwLine = Joined("rw: ", model::ResultText(geometry.rw), radial);
  summary.DcLine = Joined("dc: ", geometry.dc_text, radial);
  summary.RcLine = Joined("rc: ", model::ResultText(geometry.rc), radial);
  summary.PorosityLine = "Drained Filter Pack Porosity (%): " + geometry.dpor_text;
  summary.ReLine = Joined("Effective Radius (re): ", model::ResultText(geometry.rc_effective), radial);
}

void FillCoefficientLines(const model::BouwerRiceFactors& factors, model::ResultsSummary& summary) {
  summary.LeRwLine = "Le/rw: " + factors.le_rw_text;
  summary.ALine = "A: " + factors.a_text;
  summary.BLine = "B: " + factors.b_text;
  summary.CLine = "C: " + factors.c_text;
  summary.LnReRwLine = "Ln(Re/rw): " + factors.ln_re_rw_text;
}

void FillTestLines(const model::ProjectRecord& record, model::ResultsSummary& summary) {
  const int method = record.Choice(ChoiceKey::HEADMEASMETHOD);
  summary.SlugTestTypeLine = "Slug Test Type: ";
  summary.SlugTestTypeLine += model::SlugTestTypeName(record.Choice(ChoiceKey::SLUGTESTTYPE));
  summary.RecoveryDataTypeLine = "Recovery Data Type: ";
  summary.RecoveryDataTypeLine += model::MeasurementMethodName(method);
  summary.StaticWaterLevelLine =
      method == model::kChangeInHead
          ? std::string("Static Water Level: Not Applicable")
          : Joined("Static Water Level: ", model::Trimmed(record.Text(TextKey::PRESLUG)),
                   model::LengthUnitName(summary.LevelUnitIndex));
}

void BuildInOrder(model::Session& session) {
  const model::AnalysisResult& analysis = session.analysis;
  const model::RecoveryTable& recovery = analysis.recovery;
  model::ResultsSummary& summary = session.summary;

  CopyPoints(recovery, summary);

  summary.YAxisMin = recovery.plot_ranges.YAxisMin;
  summary.YAxisMax = recovery.plot_ranges.YAxisMax;
  summary.XMax = recovery.plot_ranges.XMax;
  summary.Slope = analysis.fit.slope;
  summary.Intercept = analysis.fit.intercept;
  summary.KValue = analysis.k_cm_per_s;

  summary.SlopeLine = "Slope: " + model::ResultText(summary.Slope);
  summary.InterceptLine = "Intercept: " + model::ResultText(summary.Intercept);

  summary.TimeUnitIndex = recovery.time_unit;
  summary.LevelUnitIndex = recovery.level_unit;

  summary.TimeHeader = TimeHeading(summary.TimeUnitIndex);
  summary.YHeader = LevelHeading("Y", summary.LevelUnitIndex);
  summary.FitYHeader = LevelHeading("Fit Y", summary.LevelUnitIndex);
  summary.RecoveryHeader = RecoveryHeader(session.record);

  for (model::ResultsTableRow& row : summary.ResultsTable) {
    const double fitted_ln = summary.Slope * row.TimeSec + summary.Intercept;
    row.FitYcm = fitted_ln > kLowestFittedLn ? model::Exp(fitted_ln) : 0.0;
  }
  for (model::ResultsTableRow& row : summary.ResultsTable) {
    row.FitYText = model::ResultText(model::FromCentimetres(row.FitYcm, summary.LevelUnitIndex));
  }

  summary.FitCriteriaHeader = "Fit Criteria";
  for (model::ResultsTableRow& row : summary.ResultsTable) {
    row.FitCriterion = row.Weight > 0.1 ? "Use" : "Ignore";
  }

  summary.KLine = model::ConductivityText(session.record, summary.KValue);

  FillGeometryLines(analysis.geometry, summary);
  FillCoefficientLines(analysis.factors, summary);
  FillTestLines(session.record, summary);

  summary.DetailsText = DetailsText(summary, session.record);
}

}  // namespace

void BuildResultsSummary(model::Session& session, toolkit::Desktop& desktop) {
  try {
    BuildInOrder(session);
  } catch (const model::Fault& fault) {
    model::ReportFault(desktop, fault);
  }
}

}  // namespace quenzo::output
