/*
 * Lays out one page around a plot square whose place is reckoned up from the foot of the drawing
 * area. The plot goes in first, the axis titles and the ruled block are then placed downwards from
 * its bottom edge, and the plot titles upwards from its top edge. The drawing helpers share the
 * printer's current position and font, so their order matters. Faults are not handled while
 * drawing; they all reach the one entry point, which settles what becomes of the job.
 */
#include "output/print_plot_page.h"

#include <string>
#include <vector>

#include "model/common_fault.h"
#include "model/conductivity_display.h"
#include "model/fault.h"
#include "model/plain_text.h"
#include "output/semi_log_plot.h"

namespace quenzo::output {
namespace {

using model::TextKey;

constexpr float kPlotLeft = 2160;
constexpr float kPlotRight = 10800;
constexpr float kPlotHeight = 8640;
constexpr float kBottomMargin = 3960;
constexpr float kPointRadius = 65;
// Midway between the plot's sides, (2160 + 10800) / 2; the block below has its own centre at 6408,
// because it begins further left.
constexpr double kCentre = 6480;
constexpr double kLevelTitleLeft = kPlotLeft - 900;

constexpr double kBlockLeft = 2016;
constexpr double kBlockRight = 10800;
constexpr double kBlockCentre = kBlockLeft + (kBlockRight - kBlockLeft) / 2;
constexpr double kCellSpacing = 20;
// Every rule starts, and every cell divider stands, this far left of the
// text it borders.
constexpr double kRuleInset = 50;

const toolkit::Font kPageFont{.name = "Arial", .size = 9};
const toolkit::Font kTitleFont{.name = "Arial", .size = 11};

void PrintAt(toolkit::Printer& printer, double x, const std::string& text, bool end_line) {
  printer.SetCurrentX(x);
  printer.Print(text, end_line);
}

// Moves down by the cell spacing, rules across the block there and moves
// down again; the y of the rule.
double RuleAcross(toolkit::Printer& printer) {
  // From a y of 5000 the rule lies at 5020 and the next row's text starts at 5040.
  printer.SetCurrentY(printer.CurrentY() + kCellSpacing);
  const double rule = printer.CurrentY();
  printer.Line(kBlockLeft - kRuleInset, rule, kBlockRight, rule);
  printer.SetCurrentY(rule + kCellSpacing);
  return rule;
}

// Three ruled rows: the site, the test with its K, the consultant.
void PrintIdentificationBlock(const model::ProjectRecord& record, const std::string& k_line,
                              toolkit::Printer& printer, double top) {
  const auto field = [&record](TextKey key) { return model::Trimmed(record.Text(key)); };
  constexpr double kSiteColumn = kBlockLeft + 2880;
  constexpr double kWellColumn = kBlockLeft + 3600;
  constexpr double kDateColumn = kBlockLeft + 5940;

  printer.Line(kBlockLeft - kRuleInset, top, kBlockRight, top);
  printer.SetCurrentY(top + kCellSpacing);
  PrintAt(printer, kBlockLeft, "LUST No.: " + field(TextKey::LUSTNO), false);
  PrintAt(printer, kSiteColumn, "Site Name: " + field(TextKey::SITENAME), true);
  const double first = RuleAcross(printer);
  PrintAt(printer, kBlockLeft, k_line, false);
  PrintAt(printer, kWellColumn, "Well: " + field(TextKey::WELLLABEL), false);
  PrintAt(printer, kDateColumn, "Slug Test Date: " + field(TextKey::TESTDATE), true);
  const double second = RuleAcross(printer);
  PrintAt(printer, kBlockLeft, field(TextKey::CFNAME), false);
  const std::string number = field(TextKey::CGWPNUM);
  // The comma belongs to the number, so a name without one ends cleanly: "CGWP: A. Smith", but
  // "CGWP: A. Smith, 77" with both.
  PrintAt(printer, kBlockCentre,
          "CGWP: " + field(TextKey::CGWPNAME) + (number.empty() ? "" : ", " + number), true);
  printer.SetCurrentY(printer.CurrentY() + kCellSpacing);
  const double bottom = printer.CurrentY();
  printer.Line(kBlockLeft - kRuleInset, bottom, kBlockRight, bottom);

  const auto divider = [&printer](double column, double from, double to) {
    printer.Line(column - kRuleInset, from, column - kRuleInset, to);
  };
  // The vertical lines come last because they need the y of each rule, known only once the rows
  // are printed. Each inner divider spans just its own row, as the rows are split at different
  // columns.
  divider(kBlockLeft, top, bottom);
  printer.Line(kBlockRight, top, kBlockRight, bottom);
  divider(kSiteColumn, top, first);
  divider(kWellColumn, first, second);
  divider(kDateColumn, first, second);
  divider(kBlockCentre, second, bottom);
}

// The non-empty titles centred one under the other, the block of them
// ending half a line above the plot.
void PrintTitles(const model::ProjectRecord& record, toolkit::Printer& printer, double plot_top) {
  std::vector<std::string> titles;
  for (const TextKey key : {TextKey::TITLE0, TextKey::TITLE1, TextKey::TITLE2}) {
    std::string title = model::Trimmed(record.Text(key));
    if (!title.empty()) titles.push_back(std::move(title));
  }
  if (titles.empty()) return;
  // The font is set before the heights and widths are measured, as both depend on it.
  printer.SetFont(kTitleFont);
  // Two titles in a font 250 high start 2.5 * 250 = 625 above the plot and fill 500 of that, which
  // leaves 125 free. Blank titles were dropped before, so they take up no room.
  printer.SetCurrentY(plot_top - (static_cast<double>(titles.size()) + 0.5) *
                                     printer.TextHeight("Ay"));
  for (const std::string& title : titles) {
    PrintAt(printer, kCentre - printer.TextWidth(title) / 2, title, true);
  }
}

void DrawPage(const model::Session& session, toolkit::Printer& printer) {
  const model::ResultsSummary& summary = session.summary;
  printer.SetFont(kPageFont);
  // Worked out before anything is drawn, so a fault raised here leaves the page empty rather than
  // half filled.
  const std::string k_line = model::ConductivityText(session.record, summary.k_value);

  // An inner height of 15840 puts the plot's bottom at 11880 and its top at 3240; its sides are
  // 8640 apart too.
  const float bottom = static_cast<float>(printer.InnerHeight()) - kBottomMargin;
  const PlotFrame frame{.left = kPlotLeft,
                        .right = kPlotRight,
                        .top = bottom - kPlotHeight,
                        .bottom = bottom,
                        .point_radius = kPointRadius};
  DrawPlotBody(printer, frame, summary);
  // The result is not used: when the line is left out, the rest of the page is still printed.
  DrawFittedLine(printer, frame, summary);

  const double time_height = printer.TextHeight(summary.time_header);
  const double time_title_top = frame.bottom + kLabelGap + 1.5 * time_height;
  printer.Text(kCentre - printer.TextWidth(summary.time_header) / 2, time_title_top,
               summary.time_header);
  printer.Text(kLevelTitleLeft,
               (frame.bottom - kPlotHeight / 2) - 2.5 * printer.TextHeight(summary.y_header),
               summary.y_header);

  // The block starts 500 below the foot of the time title, so it moves with the text height.
  PrintIdentificationBlock(session.record, k_line, printer, time_title_top + time_height + 500);
  // Last, because it switches to the larger font while everything before it is measured and
  // printed in the page font.
  PrintTitles(session.record, printer, frame.top);
}

}  // namespace

model::Outcome PrintPlotPage(const model::Session& session, toolkit::Printer& printer) {
  try {
    DrawPage(session, printer);
    printer.EndDocument();
    return {};
  } catch (const model::Fault& fault) {
    // A fault from EndDocument() above lands here as well. If ending the job fails below, that
    // second fault is dropped and the job abandoned, so the caller is told of the first one.
    if (fault.code() == model::FaultCode::kPrinterError) {
      printer.AbandonDocument();
    } else {
      // The page drawn so far still goes out, as a printer would send it.
      try {
        printer.EndDocument();
      } catch (const model::Fault&) {
        printer.AbandonDocument();
      }
    }
    return model::FaultOutcome(fault);
  }
}

}  // namespace quenzo::output
