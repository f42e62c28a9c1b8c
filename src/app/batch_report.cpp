/*
 * Turns a batch run into output: plain lines to read, or one JSON object. Both forms take the fit
 * from StatisticsOf and the spread of K from SensitivityText, so they agree in wording and in what
 * counts as absent. Values depend on two stages of a run: prepared for the factors and points,
 * computed for K and the fitted line. The plain lines leave out what a run lacks, while the JSON
 * mostly writes null in its place. BatchTextLines and BatchJsonLine read the run's session without
 * a check, so it must be set even for a run that failed.
 */
#include "app/batch_report.h"

#include <algorithm>
#include <cmath>
#include <charconv>
#include <optional>

#include "analysis/fit_statistics.h"
#include "analysis/head_band.h"
#include "analysis/sensitivity.h"
#include "app/json_object.h"
#include "model/conductivity_display.h"
#include "model/fault.h"
#include "model/number_text.h"
#include "model/session.h"

namespace quenzo::app {
namespace {

// Point 1 has its mark in row 1 of the grid, so row 0 is passed over. The grid may have fewer rows
// than there are points, and the list is then shorter than the list of points.
std::vector<std::string> Marks(const model::Session& session) {
  std::vector<std::string> marks;
  const int points = static_cast<int>(session.analysis.recovery.points.size());
  for (int row = 1; row <= points && row < session.weight_grid.Rows(); ++row) {
    marks.emplace_back(session.weight_grid.Mark(row));
  }
  return marks;
}

std::vector<std::string> YTexts(const model::RecoveryTable& recovery) {
  std::vector<std::string> texts;
  texts.reserve(recovery.points.size());
  for (std::size_t i = 0; i < recovery.points.size(); ++i)
    texts.push_back(model::YText(recovery, i));
  return texts;
}

// "m/day", or nothing when a K unit list has no valid selection.
std::optional<std::string> KUnitsTextIfAny(const model::ProjectRecord& record) {
  try {
    return model::KUnitsText(record);
  } catch (const model::Fault&) {
    return std::nullopt;
  }
}

// The value is worked out by the caller before `present` is looked at, so its expression must be
// valid to evaluate even when the result is to be absent. Where evaluating could fail, use a
// conditional expression instead.
template <typename T>
std::optional<T> If(bool present, T value) {
  return present ? std::optional<T>(std::move(value)) : std::nullopt;
}

}  // namespace

std::optional<RunStatistics> StatisticsOf(const BatchRun& run) {
  // Written as a negated comparison so that a slope that is not a number is turned away along with
  // zero and rising slopes.
  if (!run.ComputedK() || !(run.session->summary.slope < 0)) return std::nullopt;
  const model::Session& session = *run.session;
  const auto fit = analysis::ComputeFitStatistics(session.analysis.recovery, session.summary.slope);
  if (!fit) return std::nullopt;
  RunStatistics statistics{.fit = *fit};
  // Without a spread there can be no interval, but r² and n are still reported.
  if (!fit->spread) return statistics;
  try {
    const analysis::ConductivityInterval interval =
        analysis::ComputeConductivityInterval(session.analysis, *fit->spread);
    // Stored before its text is made, because the conversion to display units may still throw; the
    // handler then takes both back, so an interval is never given without its text.
    statistics.interval = interval;
    const model::ProjectRecord& record = session.record;
    const auto text_of = [&](double k) {
      return model::ResultText(model::ConductivityInDisplayUnits(record, k));
    };
    statistics.interval_text = text_of(interval.low_cm_per_s) + " to " +
                               text_of(interval.high_cm_per_s) + " " + model::KUnitsText(record);
  } catch (const model::Fault&) {
    // A bound too large for a number or its text, or K units without a
    // selection: the interval has neither.
    statistics.interval.reset();
    statistics.interval_text.reset();
  }
  return statistics;
}

namespace {

// With '.' whatever the locale: Qt, once loaded for a drawing, sets the
// user's locale, under which printf would write "0,9987".
std::string FourDecimals(double value) {
  char text[32];
  // to_chars writes no terminating null, so the string ends at written.ptr. The value is rounded,
  // not cut: 0.99996 gives "1.0000".
  const auto written = std::to_chars(text, text + sizeof text, value, std::chars_format::fixed, 4);
  return std::string(text, written.ptr);
}

// "  (95 % fit interval 0.700 to 0.931 m/day, r² 0.9987, n 3)" after the K
// line: the interval covers the scatter of the used points about the line,
// not the choice of the points, H0, the coefficients or the geometry.
std::string StatisticsSuffix(const RunStatistics& statistics) {
  // Parts without a value are left out with their comma, while n is always there, so the shortest
  // suffix is "  (n 2)" for two used points.
  std::string text = "  (";
  if (statistics.interval_text) text += "95 % fit interval " + *statistics.interval_text + ", ";
  if (statistics.fit.r_squared) text += "r\u00b2 " + FourDecimals(*statistics.fit.r_squared) + ", ";
  return text + "n " + std::to_string(statistics.fit.n_used) + ")";
}

// The spread of the K of the choices that gave one: "K from 2.97 to 3.61
// m/day over 7 choices", or "over 5 of 7 choices" when some gave none.
std::optional<std::string> SensitivityText(const BatchRun& run) {
  if (!run.sensitivity) return std::nullopt;
  // These point into the run's own entries, so that the text stored with the lowest and highest K
  // can be quoted. Comparison is by the number in cm/s, not by the displayed text.
  const analysis::SensitivityEntry* low = nullptr;
  const analysis::SensitivityEntry* high = nullptr;
  int computed = 0;
  for (const analysis::SensitivityEntry& entry : *run.sensitivity) {
    if (!entry.k_cm_per_s) continue;
    ++computed;
    if (low == nullptr || *entry.k_cm_per_s < *low->k_cm_per_s) low = &entry;
    if (high == nullptr || *entry.k_cm_per_s > *high->k_cm_per_s) high = &entry;
  }
  const std::optional<std::string> units = KUnitsTextIfAny(run.session->record);
  // With no computed entry both pointers are still null, so this return has to come before they
  // are read. Without valid units the texts could not be labelled, and there is no line either.
  if (computed == 0 || !units) return std::nullopt;
  const std::string total = std::to_string(run.sensitivity->size());
  // For three choices with K 3.1, none and 2.9 in the display units, this reads "K from 2.9 to 3.1
  // ... over 2 of 3 choices".
  return "K from " + *low->k_text + " to " + *high->k_text + " " + *units + " over " +
         (computed == static_cast<int>(run.sensitivity->size())
              ? total
              : std::to_string(computed) + " of " + total) +
         " choices";
}

// Call only when run.sensitivity is set. Choices without a K stay in the list, with "computed"
// false, so a reader can tell which of them gave nothing.
JsonObject SensitivityJson(const BatchRun& run) {
  std::vector<JsonObject> entries;
  for (const analysis::SensitivityEntry& entry : *run.sensitivity) {
    JsonObject json;
    json.AddText("choice", entry.choice)
        .AddBool("computed", entry.k_cm_per_s.has_value())
        .AddNumberOrNull("k_cm_per_s", entry.k_cm_per_s)
        .AddTextOrNull("k_text", entry.k_text)
        .AddInteger("n", entry.n_used);
    entries.push_back(std::move(json));
  }
  // The bounds are found again from the numbers, since SensitivityText gives nothing when the K
  // units have no selection. They remain null only if no choice gave a K; in that case "text" is
  // null as well.
  std::optional<double> low;
  std::optional<double> high;
  for (const analysis::SensitivityEntry& entry : *run.sensitivity) {
    if (!entry.k_cm_per_s) continue;
    low = low ? std::min(*low, *entry.k_cm_per_s) : *entry.k_cm_per_s;
    high = high ? std::max(*high, *entry.k_cm_per_s) : *entry.k_cm_per_s;
  }
  JsonObject json;
  json.AddObjects("entries", entries)
      .AddNumberOrNull("k_low_cm_per_s", low)
      .AddNumberOrNull("k_high_cm_per_s", high)
      .AddTextOrNull("text", SensitivityText(run));
  return json;
}

// Column 1 "Date": a column of the export, from 1, and its header name.
std::string ColumnText(int column, const std::string& name) {
  // The index counts from 0 and the text from 1: index 0 with the name Date gives column 1 "Date".
  // Without a header name only the number is shown.
  std::string text = "column " + std::to_string(column + 1);
  if (!name.empty()) text += " \"" + name + "\"";
  return text;
}

std::string_view TimeFormName(import::TimeForm form) {
  switch (form) {
    case import::TimeForm::kNumber:
      return "number";
    case import::TimeForm::kClock:
      return "clock";
    case import::TimeForm::kDateTime:
      return "date and time";
    case import::TimeForm::kDateAndClock:
      return "date, clock";
  }
  return {};
}

std::string DelimiterName(char delimiter) {
  return delimiter == '\t' ? "tab" : std::string(1, delimiter);
}

// Columns are given from 1, as in the plain lines. "refused" counts all the rows turned away,
// while "refusals" lists only those kept in first_refusals, so the two may differ in number.
JsonObject ImportJson(const import::ImportReport& report, const std::string& template_path) {
  const import::ExportLayout& layout = report.layout;
  std::vector<JsonObject> refusals;
  for (const import::ImportRefusal& refusal : report.first_refusals) {
    JsonObject json;
    json.AddInteger("line", refusal.line).AddText("reason", refusal.reason);
    refusals.push_back(std::move(json));
  }
  // A negative index means the layout has no such column, which becomes null; index 0 becomes 1.
  const auto column = [](int index) {
    return index < 0 ? std::nullopt : std::optional<long long>(index + 1);
  };
  JsonObject json;
  json.AddText("template", template_path)
      .AddText("delimiter", DelimiterName(report.format.delimiter))
      .AddText("decimal_mark", std::string(1, report.format.decimal_mark))
      .AddIntegerOrNull("header_line", If<long long>(report.header_line > 0, report.header_line))
      .AddInteger("first_line", report.first_line)
      .AddText("time_form", TimeFormName(layout.time_form))
      .AddIntegerOrNull("time_column", column(layout.time_column))
      .AddIntegerOrNull("clock_column", column(layout.clock_column))
      .AddIntegerOrNull("level_column", column(layout.level_column))
      .AddInteger("readings", report.readings)
      .AddInteger("refused", report.refused)
      .AddObjects("refusals", refusals);
  // Only an import that took something on itself has warnings, so that the
  // line of any other stays as it was.
  if (!report.warnings.empty()) json.AddTexts("warnings", report.warnings);
  return json;
}

}  // namespace

// Gives no lines for a run that was not an import. Otherwise the first line sums up the readings,
// and a heading and one line per kept refusal follow only if rows were refused. Unlike the lines
// of BatchTextLines, these do not carry the file's name.
std::vector<std::string> BatchImportLines(const BatchRun& run) {
  if (!run.import_report) return {};
  const import::ImportReport& report = *run.import_report;
  const import::ExportLayout& layout = report.layout;
  std::string time = ColumnText(layout.time_column, report.time_name);
  // A clock column is present only when the time is split over two columns; both are then named,
  // as in column 1 "Date" and column 2 "Time".
  if (layout.clock_column >= 0) {
    time += " and " + ColumnText(layout.clock_column, report.clock_name);
  }
  std::vector<std::string> lines = {
      std::to_string(report.readings) + (report.readings == 1 ? " reading" : " readings") +
      " imported from line " + std::to_string(report.first_line) + " on; the time from " + time +
      ", the level from " + ColumnText(layout.level_column, report.level_name)};
  if (report.refused == 0) return lines;
  std::string count = std::to_string(report.refused) + (report.refused == 1 ? " row" : " rows") +
                      " refused";
  // Says so when the list below is not complete: 12 refused rows with 10 kept give "12 rows
  // refused, the first 10:". The cast keeps the comparison between signed numbers.
  if (report.refused > static_cast<long long>(report.first_refusals.size())) {
    count += ", the first " + std::to_string(report.first_refusals.size());
  }
  lines.push_back(count + ":");
  for (const import::ImportRefusal& refusal : report.first_refusals) {
    lines.push_back("line " + std::to_string(refusal.line) + ": " + refusal.reason);
  }
  return lines;
}

// A run can give both a K line and a message: the K it computed is kept even when something went
// wrong later. A clean run adds no message, and the lines begin with the file's name so that those
// of several files can be told apart.
std::vector<std::string> BatchTextLines(const BatchRun& run, const BatchOptions& options) {
  const std::string prefix = run.file + ": ";
  std::string k_line = run.session->summary.k_line;
  if (options.stats) {
    if (const auto statistics = StatisticsOf(run)) k_line += StatisticsSuffix(*statistics);
  }
  std::vector<std::string> lines;
  if (run.ComputedK() && !k_line.empty()) {
    lines.push_back(prefix + k_line);
    // Decided by what the run holds, not by the options, and placed under the K line, so a run
    // without one shows no spread.
    if (const std::optional<std::string> spread = SensitivityText(run)) {
      lines.push_back(prefix + *spread);
    }
  }
  if (run.Clean()) return lines;
  // Every action that stops a run ends with its message, so a run without
  // a K line has the first one to give.
  const std::string message = run.FirstMessage();
  // With no other line to show, the prefix is written even if the message is empty, so a run that
  // is not clean is never passed over in silence.
  if (!message.empty() || lines.empty()) lines.push_back(prefix + message);
  return lines;
}

// Keys are added in a fixed order, and most are present for every run, with null where a stage was
// not reached. "band", "coefficients", "import" and the keys of the statistics and the sensitivity
// come only under their own conditions, further down.
std::string BatchJsonLine(const BatchRun& run, const BatchOptions& options) {
  const model::Session& session = *run.session;
  const model::AnalysisResult& analysis = session.analysis;
  const model::RecoveryTable& recovery = analysis.recovery;
  const model::BouwerRiceFactors& factors = analysis.factors;
  const model::ResultsSummary& summary = session.summary;
  const bool prepared = run.prepared;
  const bool computed = run.ComputedK();
  // Point texts and marks are gathered only once the analysis is prepared; before that the lists
  // are written empty, not null.
  const std::vector<std::string> y_texts = prepared ? YTexts(recovery) : std::vector<std::string>{};
  const std::vector<std::string> marks = prepared ? Marks(session) : std::vector<std::string>{};
  const std::vector<std::string> warnings = run.Warnings();
  const std::string message = run.FirstMessage();
  std::vector<std::string> box_texts;
  // "messages" has the text of each box the run showed, whereas "message" is the single one that
  // the plain lines would give.
  for (const toolkit::ShownMessage& box : run.messages) box_texts.push_back(box.text);

  JsonObject json;
  json.AddText("file", run.file)
      .AddBool("ok", run.Clean())
      .AddTextOrNull("message", If(!message.empty(), message))
      .AddTexts("messages", box_texts)
      .AddNumberOrNull("k_cm_per_s", If(computed, analysis.k_cm_per_s))
      .AddTextOrNull("k_text", If(computed, session.computed_k_label))
      .AddTextOrNull("k_units", computed ? KUnitsTextIfAny(session.record) : std::nullopt)
      .AddTextOrNull("k_line", If(computed, summary.k_line))
      .AddNumberOrNull("slope", If(computed, summary.slope))
      .AddNumberOrNull("intercept", If(computed, summary.intercept))
      .AddNumberOrNull("le_rw", If(prepared, factors.le_rw))
      .AddNumberOrNull("a", If(prepared, factors.a))
      .AddNumberOrNull("b", If(prepared, factors.b))
      .AddNumberOrNull("c", If(prepared, factors.c))
      .AddNumberOrNull("ln_re_rw", If(prepared, factors.ln_re_rw))
      .AddIntegerOrNull("points",
                        If<long long>(prepared, static_cast<long long>(recovery.points.size())))
      .AddIntegerOrNull("points_used", If<long long>(prepared, recovery.used_count))
      .AddTexts("y_texts", y_texts)
      .AddNumberOrNull("x_max", If(prepared, recovery.plot_ranges.x_max))
      .AddNumberOrNull("y_axis_min", If(prepared, recovery.plot_ranges.y_axis_min))
      .AddNumberOrNull("y_axis_max", If(prepared, recovery.plot_ranges.y_axis_max))
      .AddTexts("marks", marks)
      .AddTexts("warnings", warnings);
  if (run.band) {
    const std::optional<analysis::BandSuggestion>& suggestion = run.band_suggestion;
    // The band itself is written whenever one was set, but a run may have stopped before a
    // suggestion was made; h0 and the count are then null and "applied" is false.
    const std::optional<double> h0 = suggestion ? suggestion->h0 : std::nullopt;
    const std::optional<double> expected =
        prepared ? analysis::ExpectedH0(session.record.Text(model::TextKey::SLUGVOLUME),
                                        analysis.geometry, recovery.level_unit)
                 : std::nullopt;
    std::optional<double> ratio;
    // The check is on the quotient, which also covers an expected H0 of zero: the ratio is then
    // infinite or not a number, and stays null. An h0 of 2.1 against an expected 2.0 gives 1.05.
    if (h0 && expected && std::isfinite(*h0 / *expected)) ratio = *h0 / *expected;
    JsonObject band;
    band.AddNumber("low", run.band->low)
        .AddNumber("high", run.band->high)
        .AddNumberOrNull("h0", h0)
        .AddNumberOrNull("h0_expected", expected)
        .AddNumberOrNull("h0_ratio", ratio)
        .AddIntegerOrNull("in_band", suggestion ? std::optional<long long>(suggestion->in_band)
                                                : std::nullopt)
        .AddBool("applied", suggestion && suggestion->applied);
    json.AddObject("band", band);
  }
  // The source is named when it was asked for or the project keeps one.
  const model::CoefficientSource source =
      run.opened ? session.record.analysis_choices.coefficients
                 : options.analysis.coefficients.value_or(model::AnalysisChoices{}.coefficients);
  // A project that was not opened has no choice of its own to read, so the source then comes from
  // the command line or the default. Asking for the default by name still writes the key.
  if (options.analysis.coefficients || source != model::AnalysisChoices{}.coefficients) {
    json.AddText("coefficients", model::CoefficientSourceName(source));
  }
  if (run.import_report) {
    // The template's path is taken from the options, so a run with an import report must be given
    // the options that asked for the import.
    json.AddObject("import", ImportJson(*run.import_report, options.import->template_path));
  }
  if (options.stats) {
    // Once asked for, these keys are all written, each null on its own: a fit without a spread
    // still has n_used and r_squared, but no slope_se and no interval.
    const std::optional<RunStatistics> statistics = StatisticsOf(run);
    const std::optional<analysis::SlopeSpread> spread =
        statistics ? statistics->fit.spread : std::nullopt;
    const std::optional<analysis::ConductivityInterval> interval =
        statistics ? statistics->interval : std::nullopt;
    json.AddIntegerOrNull("n_used", statistics ? std::optional<long long>(statistics->fit.n_used)
                                               : std::nullopt)
        .AddNumberOrNull("r_squared", statistics ? statistics->fit.r_squared : std::nullopt)
        .AddNumberOrNull("slope_se", spread ? std::optional(spread->slope_se) : std::nullopt)
        .AddNumberOrNull("k_low_cm_per_s",
                         interval ? std::optional(interval->low_cm_per_s) : std::nullopt)
        .AddNumberOrNull("k_high_cm_per_s",
                         interval ? std::optional(interval->high_cm_per_s) : std::nullopt)
        .AddTextOrNull("k_interval_text", statistics ? statistics->interval_text : std::nullopt);
  }
  if (options.sensitivity) {
    if (run.sensitivity) {
      json.AddObject("sensitivity", SensitivityJson(run));
    } else {
      // Null tells a reader that the comparison was asked for and that the run has none; without
      // the option the key is missing.
      json.AddNull("sensitivity");
    }
  }
  return json.Text();
}

}  // namespace quenzo::app
