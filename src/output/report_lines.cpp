/*
 * Composes the text of the results report as a flat list of lines, each tagged with its kind. A
 * local builder gathers them in call order, so the order of the statements is the order of the
 * report. Identification texts are trimmed and joined from the record, while the results come
 * ready-made from the summary. The site's lines have a function of their own, whose result the
 * report takes over under its first heading.
 */
#include "output/report_lines.h"

#include <string_view>

#include "model/plain_text.h"
#include "output/identification_lines.h"

namespace quenzo::output {
namespace {

using model::TextKey;

class ReportBuilder {
 public:
  void Add(ReportLineKind kind, std::string text) { lines_.push_back({kind, std::move(text)}); }
  void Separator() { Add(ReportLineKind::kSeparator, std::string(kReportSeparator)); }
  void Heading(std::string_view text) { Add(ReportLineKind::kHeading, std::string(text)); }
  void Item(std::string text) { Add(ReportLineKind::kItem, std::move(text)); }
  // An empty text adds no line at all, where Item would add a blank one.
  void ItemIfSet(std::string text) {
    if (!text.empty()) Item(std::move(text));
  }
  // Tests the text before the label is put on, as the joined line would never be empty: "12" under
  // "Job/Account: " gives "Job/Account: 12", an empty text gives nothing.
  void LabelledIfSet(std::string_view label, const std::string& text) {
    if (!text.empty()) Item(std::string(label) + text);
  }

  // Callable only on an rvalue, since it moves the list out and leaves the builder spent.
  std::vector<ReportLine> Lines() && { return std::move(lines_); }

 private:
  std::vector<ReportLine> lines_;
};

}  // namespace

std::vector<std::string> SiteLines(const model::ProjectRecord& record) {
  const auto field = [&record](TextKey key) { return model::Trimmed(record.Text(key)); };
  std::vector<std::string> lines;
  // Taken by value because the elements of a braced list are const: the copy can be moved into the
  // result, the element could not.
  for (std::string line :
       {field(TextKey::SITENAME), field(TextKey::SITEADD),
        PlaceLine(field(TextKey::SITECITY), field(TextKey::SITESTATE), field(TextKey::SITEZIP)),
        RegistrationLine(field(TextKey::LUSTNO), field(TextKey::USTNO))}) {
    if (!line.empty()) lines.push_back(std::move(line));
  }
  return lines;
}

std::vector<ReportLine> ReportLines(const model::ProjectRecord& record,
                                    const model::ResultsSummary& summary) {
  ReportBuilder report;
  const auto field = [&record](TextKey key) { return model::Trimmed(record.Text(key)); };
  const auto place = [&field](TextKey city, TextKey state, TextKey zip) {
    return PlaceLine(field(city), field(state), field(zip));
  };

  report.Add(ReportLineKind::kTitle, model::UpperCase("Bouwer-Rice Slug Test Analysis"));
  report.Separator();

  report.Heading("SITE");
  // Plain Item is enough here, as SiteLines has already dropped the empty lines. The heading stays
  // even when none are left.
  for (std::string& line : SiteLines(record)) report.Item(std::move(line));
  report.Separator();

  report.Heading("CLIENT");
  report.ItemIfSet(field(TextKey::RPNAME));
  report.ItemIfSet(field(TextKey::RPADD));
  report.ItemIfSet(place(TextKey::RPCITY, TextKey::RPSTATE, TextKey::RPZIP));
  report.LabelledIfSet("Job/Account: ", field(TextKey::RPJOBNUM));
  report.Separator();

  report.Heading("CONSULTANT");
  report.ItemIfSet(field(TextKey::CFNAME));
  report.ItemIfSet(field(TextKey::CFADD));
  report.ItemIfSet(place(TextKey::CFCITY, TextKey::CFSTATE, TextKey::CFZIP));
  report.LabelledIfSet("Certified Groundwater Professional: ",
                       ProfessionalText(field(TextKey::CGWPNAME), field(TextKey::CGWPNUM)));
  report.Separator();

  report.Heading("SLUG TEST");
  report.Add(ReportLineKind::kConductivity, summary.k_line);
  report.LabelledIfSet("Monitoring Well: ", field(TextKey::WELLLABEL));
  report.LabelledIfSet("Test Date: ", field(TextKey::TESTDATE));
  report.LabelledIfSet("Field Testing by: ", TestersText(field(TextKey::TESTBY1),
                                                         field(TextKey::TESTBY2),
                                                         field(TextKey::TESTBY3)));
  report.LabelledIfSet("Test Analysis by: ", field(TextKey::ANAYSBY));
  report.Separator();

  report.Heading("WELL GEOMETRY");
  report.Item(summary.h_line);
  report.Item(summary.lw_line);
  report.Item(summary.le_line);
  report.Item(summary.dw_line + ",  " + summary.rw_line);
  report.Item(summary.dc_line + ",  " + summary.rc_line);
  report.Item(summary.porosity_line);
  report.Item(summary.re_line);
  // Read from the record, yet kept when unset, unlike the labelled lines above: the label then
  // stands alone.
  report.Item("Slug Volume(L): " + field(TextKey::SLUGVOLUME));
  report.Separator();

  report.Heading("BOUWER-RICE COEFFICIENTS");
  // Pointers keep the summary's strings from being copied into the list.
  for (const std::string* line : {&summary.le_rw_line, &summary.a_line, &summary.b_line,
                                  &summary.c_line, &summary.ln_re_rw_line}) {
    report.Item(*line);
  }
  // The one summary line that is left out when empty.
  report.ItemIfSet(summary.coefficient_source_line);
  report.Separator();

  report.Heading("LEAST SQUARES BEST FIT");
  report.Item("Ln(Y)-cm versus Time-sec");
  report.Add(ReportLineKind::kFit, summary.slope_line);
  report.Add(ReportLineKind::kFit, summary.intercept_line);
  report.Separator();

  // These lines get no heading; their kind alone sets them apart.
  for (const std::string* line : {&summary.slug_test_type_line, &summary.recovery_data_type_line,
                                  &summary.static_water_level_line}) {
    report.Add(ReportLineKind::kTestDescription, *line);
  }
  report.Separator();
  return std::move(report).Lines();
}

}  // namespace quenzo::output
