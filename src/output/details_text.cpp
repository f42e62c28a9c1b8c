/*
 * Lays out the details text from top to bottom in four blocks: the test, the geometry, the
 * coefficients and the fit with its data types. Nearly all lines are taken ready-made from the
 * summary, which must therefore be filled first. A small line builder adds the indents and line
 * ends, so the texts passed in carry neither.
 */
#include "output/details_text.h"

#include <string_view>

#include "model/plain_text.h"

namespace quenzo::output {
namespace {

class DetailsLines {
 public:
  void Heading(std::string_view text) { Append("", text); }
  void Separator() { Append(" ", ""); }
  void Item(std::string_view text) { Append("  ", text); }
  // Puts two values on one line: "dw: 8 in" and "rw: 4 in" become "dw: 8 in,  rw: 4 in", indented
  // once.
  void Item(std::string_view first, std::string_view second) {
    std::string joined(first);
    joined += ",  ";
    joined += second;
    Item(joined);
  }
  // Moves the text out and leaves the builder spent, so it can be called only on an rvalue, as the
  // last step.
  std::string Text() && { return std::move(text_); }

 private:
  void Append(std::string_view prefix, std::string_view content) {
    text_ += prefix;
    text_ += content;
    text_ += "\r\n";
  }

  std::string text_;
};

}  // namespace

std::string DetailsText(const model::ResultsSummary& summary, const model::ProjectRecord& record) {
  using model::TextKey;
  DetailsLines lines;
  lines.Heading("SLUG TEST");
  lines.Item(summary.k_line);
  lines.Item("Monitoring Well: " + model::Trimmed(record.Text(TextKey::WELLLABEL)));
  lines.Item("Test Date: " + model::Trimmed(record.Text(TextKey::TESTDATE)));
  lines.Separator();
  lines.Heading("WELL GEOMETRY");
  lines.Item(summary.h_line);
  lines.Item(summary.lw_line);
  lines.Item(summary.le_line);
  lines.Item(summary.dw_line, summary.rw_line);
  lines.Item(summary.dc_line, summary.rc_line);
  lines.Item(summary.porosity_line);
  lines.Item(summary.re_line);
  lines.Separator();
  lines.Heading("BOUWER-RICE COEFFICIENTS");
  lines.Item(summary.le_rw_line);
  lines.Item(summary.a_line);
  lines.Item(summary.b_line);
  lines.Item(summary.c_line);
  lines.Item(summary.ln_re_rw_line);
  // Present only for fitted coefficients; the text then has 30 lines instead of 29.
  if (!summary.coefficient_source_line.empty()) lines.Item(summary.coefficient_source_line);
  lines.Separator();
  lines.Heading("LEAST SQUARES BEST FIT");
  lines.Item("Ln(Y)-cm versus Time-sec");
  lines.Item(summary.slope_line);
  lines.Item(summary.intercept_line);
  lines.Separator();
  lines.Item(summary.slug_test_type_line);
  lines.Item(summary.recovery_data_type_line);
  lines.Item(summary.static_water_level_line);
  return std::move(lines).Text();
}

}  // namespace quenzo::output
