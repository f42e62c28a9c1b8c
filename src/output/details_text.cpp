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
  void Item(std::string_view first, std::string_view second) {
    std::string joined(first);
    joined += ",  ";
    joined += second;
    Item(joined);
  }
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
  lines.Item(summary.KLine);
  lines.Item("Monitoring Well: " + model::Trimmed(record.Text(TextKey::WELLLABEL)));
  lines.Item("Test Date: " + model::Trimmed(record.Text(TextKey::TESTDATE)));
  lines.Separator();
  lines.Heading("WELL GEOMETRY");
  lines.Item(summary.HLine);
  lines.Item(summary.LwLine);
  lines.Item(summary.LeLine);
  lines.Item(summary.DwLine, summary.RwLine);
  lines.Item(summary.DcLine, summary.RcLine);
  lines.Item(summary.PorosityLine);
  lines.Item(summary.ReLine);
  lines.Separator();
  lines.Heading("BOUWER-RICE COEFFICIENTS");
  lines.Item(summary.LeRwLine);
  lines.Item(summary.ALine);
  lines.Item(summary.BLine);
  lines.Item(summary.CLine);
  lines.Item(summary.LnReRwLine);
  lines.Separator();
  lines.Heading("LEAST SQUARES BEST FIT");
  lines.Item("Ln(Y)-cm versus Time-sec");
  lines.Item(summary.SlopeLine);
  lines.Item(summary.InterceptLine);
  lines.Separator();
  lines.Item(summary.SlugTestTypeLine);
  lines.Item(summary.RecoveryDataTypeLine);
  lines.Item(summary.StaticWaterLevelLine);
  return std::move(lines).Text();
}

}  // namespace quenzo::output
