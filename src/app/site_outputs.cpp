/*
 * Turns finished batch runs into rows of a site's table, and renders the summary over those rows
 * as text lines or as one JSON object. The K values of a row and the unit label of the summary
 * both go through SiteKUnits, so figures and label agree as long as the same options are passed to
 * every call. A session holds K in cm/s, and the conversion happens while the row is built; the
 * summary's figures are written without a further one.
 */
#include "app/site_outputs.h"

#include "app/batch_report.h"
#include "app/json_object.h"
#include "model/coefficient_source.h"
#include "model/conductivity_display.h"
#include "model/fault.h"
#include "model/list_entries.h"
#include "model/number_text.h"
#include "model/plain_text.h"
#include "output/site_summary_lines.h"

namespace quenzo::app {
namespace {

std::string UnitsText(const KUnits& units) {
  return model::KUnitsText(units.length_unit, units.time_unit);
}

// A list entry as shown, without its trailing blank; empty without a
// selection.
template <typename Name>
std::string EntryText(Name name) {
  // The name comes as a callable so that the lookup itself runs inside this try. A Fault raised by
  // it leaves one empty entry instead of costing the whole row.
  try {
    return model::Trimmed(name());
  } catch (const model::Fault&) {
    return {};
  }
}

}  // namespace

KUnits SiteKUnits(const BatchOptions& options) {
  return options.k_units.value_or(
      KUnits{.length_unit = model::LengthUnit::kMetres, .time_unit = model::TimeUnit::kDays});
}

model::SiteTest SiteTestOf(const BatchRun& run, const BatchOptions& options) {
  // The session is dereferenced before run.opened is looked at, so it must exist even for a run
  // whose file did not open.
  const model::Session& session = *run.session;
  const model::ProjectRecord& record = session.record;
  const KUnits units = SiteKUnits(options);
  const auto in_units = [&](double k_cm_per_s) {
    return model::ConductivityInUnits(k_cm_per_s, units.length_unit, units.time_unit);
  };
  // These fields are set for every run, so one that did not open still gives a row with its file
  // and message.
  model::SiteTest test{
      .file = run.file,
      .coefficients = std::string(model::CoefficientSourceName(record.analysis_choices.coefficients)),
      .clean = run.Clean(),
      .message = run.FirstMessage()};
  if (run.opened) {
    test.site_name = model::Trimmed(record.Text(model::TextKey::SITENAME));
    test.well = model::Trimmed(record.Text(model::TextKey::WELLLABEL));
    test.test_date = model::Trimmed(record.Text(model::TextKey::TESTDATE));
    test.slug_test_type = EntryText([&] {
      return model::SlugTestTypeName(
          model::SlugTestTypeAt(record.Choice(model::ChoiceKey::SLUGTESTTYPE)));
    });
    test.measurement = EntryText([&] {
      return model::MeasurementMethodName(
          model::MeasurementMethodAt(record.Choice(model::ChoiceKey::HEADMEASMETHOD)));
    });
  }
  // The h0 of a suggestion is copied only together with a band. Both are taken before the K test
  // below, so a run without K still shows its band.
  if (run.band) {
    test.band = model::RoundTripText(run.band->low) + "-" + model::RoundTripText(run.band->high);
    if (run.band_suggestion) test.h0 = run.band_suggestion->h0;
  }
  // Without a computed K the row ends here, and K, the count of points used and the fit figures
  // keep the defaults of SiteTest.
  if (!run.ComputedK()) return test;
  test.k_cm_per_s = session.analysis.k_cm_per_s;
  test.k = in_units(session.analysis.k_cm_per_s);
  test.n_used = session.analysis.fit.used_count;
  // R squared is filled whenever there are statistics, but the limits of K also need the stats
  // option and an interval. They are converted like K itself, so the three can be compared
  // directly.
  if (const std::optional<RunStatistics> statistics = StatisticsOf(run)) {
    test.r_squared = statistics->fit.r_squared;
    if (options.stats && statistics->interval) {
      test.k_low = in_units(statistics->interval->low_cm_per_s);
      test.k_high = in_units(statistics->interval->high_cm_per_s);
    }
  }
  return test;
}

std::vector<std::string> SiteSummaryTextLines(const model::SiteSummary& summary,
                                              const BatchOptions& options) {
  return output::SiteSummaryLines(summary, UnitsText(SiteKUnits(options)));
}

std::string SiteSummaryJsonLine(const model::SiteSummary& summary, const BatchOptions& options) {
  const std::string units = UnitsText(SiteKUnits(options));
  std::vector<JsonObject> wells;
  for (const model::WellSummary& well : summary.wells) {
    JsonObject json;
    json.AddText("well", well.well)
        .AddInteger("count", well.count)
        .AddNumber("geometric_mean", well.geometric_mean)
        .AddNumber("min", well.min)
        .AddNumber("max", well.max)
        .AddBool("spread", well.spread);
    wells.push_back(std::move(json));
  }
  // The site-wide mean, minimum and maximum can be absent and are then written as null, while a
  // well's figures are plain numbers. The warnings get the same units text as k_units.
  JsonObject json;
  json.AddBool("summary", true)
      .AddInteger("tests", summary.tests)
      .AddInteger("count", summary.count)
      .AddText("k_units", units)
      .AddNumberOrNull("geometric_mean", summary.geometric_mean)
      .AddNumberOrNull("min", summary.min)
      .AddNumberOrNull("max", summary.max)
      .AddObjects("wells", wells)
      .AddTexts("warnings", output::SiteSummaryWarnings(summary, units));
  return json.Text();
}

}  // namespace quenzo::app
