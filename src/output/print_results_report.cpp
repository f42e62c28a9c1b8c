/*
 * Prints the report in steps that fail separately: the text, then the table heading, then row
 * after row, with a new page and heading whenever the foot is reached. Every step writes from the
 * printer's current y and leaves it below what it printed, so the order of the calls makes the
 * layout. One shared record keeps the faults and whether the printer still works, and a lost
 * printer stops the run. The pages can be printed with the job left open, or with the job ended
 * here.
 */
#include "output/print_results_report.h"

#include <array>
#include <cstddef>

#include "output/print_step.h"
#include "output/report_lines.h"
#include "output/results_table_lines.h"

namespace quenzo::output {
namespace {

constexpr double kLeftMargin = 1584;
constexpr double kIndent = kLeftMargin + 360;
constexpr double kFitIndent = kIndent + 320;
constexpr double kTop = 1152;
constexpr double kBottomReserve = 1584;
// The left edge of the table, then the right edge of each of its columns.
constexpr std::array<double, 6> kColumnEdges{1584, 2880, 4752, 6192, 7632, 9072};
constexpr double kCellMargin = 20;
constexpr double kRightInset = 50;
constexpr double kFrameGap = 40;

const toolkit::Font kTitleFont{.name = "Arial", .size = 11};
const toolkit::Font kTextFont{.name = "Arial", .size = 10};
const toolkit::Font kRowFont{.name = "Arial", .size = 9};

void PrintLineAt(toolkit::Printer& printer, double x, const std::string& text) {
  printer.SetCurrentX(x);
  printer.Print(text, true);
}

void MoveDown(toolkit::Printer& printer, double twips) {
  printer.SetCurrentY(printer.CurrentY() + twips);
}

// The conductivity line with a rectangle around it, 40 twips clear above
// and below the text and reaching 50 left of it and 100 right of it.
void PrintFramedLine(toolkit::Printer& printer, const std::string& text) {
  MoveDown(printer, kFrameGap);
  const double frame_top = printer.CurrentY();
  MoveDown(printer, kFrameGap);
  // Measured in the font in use, as the frame's right side depends on it: a text 3000 wide from
  // 1944 gives a frame from 1894 to 5044. The rectangle is drawn after the text because its bottom
  // is known only then.
  const double width = printer.TextWidth(text);
  PrintLineAt(printer, kIndent, text);
  MoveDown(printer, kFrameGap);
  const double frame_bottom = printer.CurrentY();
  printer.Rectangle(kIndent - 50, frame_top, kIndent + width + 100, frame_bottom);
  MoveDown(printer, kFrameGap);
}

void PrintReportText(const model::Session& session, toolkit::Printer& printer) {
  // At least one line is needed: the first is printed as the title. The second is skipped, since
  // the empty line below takes its place, so the loop starts at index 2.
  const std::vector<ReportLine> lines = ReportLines(session.record, session.summary);
  printer.SetFont(kTitleFont);
  printer.SetCurrentX(kLeftMargin);
  printer.SetCurrentY(kTop);
  PrintLineAt(printer, kLeftMargin, lines.front().text);
  // The empty line in the title's size stands for the separator after it.
  printer.Print("", true);
  printer.SetFont(kTextFont);
  bool on_first_page = true;
  for (std::size_t i = 2; i < lines.size(); ++i) {
    const ReportLine& line = lines[i];
    switch (line.kind) {
      case ReportLineKind::kTitle:
      case ReportLineKind::kHeading: PrintLineAt(printer, kLeftMargin, line.text); break;
      case ReportLineKind::kSeparator: printer.Print("", true); break;
      case ReportLineKind::kItem: PrintLineAt(printer, kIndent, line.text); break;
      case ReportLineKind::kFit: PrintLineAt(printer, kFitIndent, line.text); break;
      case ReportLineKind::kConductivity: PrintFramedLine(printer, line.text); break;
      case ReportLineKind::kTestDescription:
        // Only the first description line turns the page; the flag keeps the later ones, and the
        // table after them, on that same page.
        if (on_first_page) {
          printer.NewPage();
          printer.SetCurrentY(kTop);
          on_first_page = false;
        }
        PrintLineAt(printer, kLeftMargin, line.text);
        break;
    }
  }
}

// One line of the table from its current y: the cells right-aligned in
// their columns between 20 twips above and below, a rule under them and one
// at every column edge; a heading also has a rule above.
void PrintTableLine(toolkit::Printer& printer, const TableItems& items, bool rule_above) {
  const double cell_top = printer.CurrentY();
  if (rule_above) printer.Line(kColumnEdges.front(), cell_top, kColumnEdges.back(), cell_top);
  MoveDown(printer, kCellMargin);
  for (std::size_t i = 0; i < items.size(); ++i) {
    // Edge i + 1 is the right side of column i, so items may hold five cells at most. In the first
    // column a text 600 wide starts at 2880 - 600 - 50 = 2230.
    printer.SetCurrentX(kColumnEdges[i + 1] - printer.TextWidth(items[i]) - kRightInset);
    // Only the last cell ends the line; the ones before it keep the y, so that all cells share one
    // row.
    printer.Print(items[i], i + 1 == items.size());
  }
  MoveDown(printer, kCellMargin);
  const double cell_bottom = printer.CurrentY();
  // A row's bottom rule serves as the top rule of the next, which is why rows are printed without
  // one above.
  printer.Line(kColumnEdges.front(), cell_bottom, kColumnEdges.back(), cell_bottom);
  for (const double edge : kColumnEdges) printer.Line(edge, cell_top, edge, cell_bottom);
}

void PrintTableHeading(const model::Session& session, toolkit::Printer& printer, double top) {
  printer.SetFont(kTextFont);
  printer.SetCurrentY(top);
  PrintTableLine(printer, TableHeadingItems(session.summary), true);
  // Each heading leaves the row font set, so rows after a page turn look like those before it.
  printer.SetFont(kRowFont);
}

}  // namespace

ReportPages PrintResultsReportPages(const model::Session& session, toolkit::Printer& printer) {
  ReportPages pages;
  const auto step = [&](const auto& print) {
    const bool carried_on = PrintStep(pages.first_fault, print);
    // Once false this stays false, whatever a later step reports.
    pages.printer_works = pages.printer_works && carried_on;
    return pages.printer_works;
  };
  // The outer step catches faults raised between the inner ones, such as by NewPage(); such a
  // fault ends the whole run of rows, while one inside an inner step costs only that step.
  step([&] {
    const double bottom_limit = printer.InnerHeight() - kBottomReserve;
    if (!step([&] { PrintReportText(session, printer); })) return;
    if (!step([&] { PrintTableHeading(session, printer, printer.CurrentY()); })) return;
    const model::ResultsTable& table = session.summary.results_table;
    for (std::size_t i = 0; i < table.size(); ++i) {
      // Tested before a row, not after: with a limit of 14256 a row starting at 14255 is still
      // printed whole and reaches into the reserve, while one at 14256 goes to a new page.
      if (printer.CurrentY() >= bottom_limit) {
        printer.NewPage();
        if (!step([&] { PrintTableHeading(session, printer, kTop); })) return;
      }
      // The row's items are made inside the step and before any drawing, so a fault in making them
      // leaves no trace on the page and the next row takes that place.
      if (!step([&] { PrintTableLine(printer, TableRowItems(table, i), false); })) return;
    }
  });
  return pages;
}

model::Outcome PrintResultsReport(const model::Session& session, toolkit::Printer& printer) {
  ReportPages pages = PrintResultsReportPages(session, printer);
  bool job_ended = false;
  if (pages.printer_works) {
    pages.printer_works = PrintStep(pages.first_fault, [&] {
      printer.EndDocument();
      // Reached only when EndDocument() raised nothing; a fault in ending the job therefore keeps
      // its flag and is not lowered to a warning below.
      job_ended = true;
    });
  }
  if (!pages.printer_works) printer.AbandonDocument();
  model::Outcome& first_fault = pages.first_fault;
  if (first_fault.flag != model::kFine && job_ended) first_fault.flag = model::kWarning;
  return first_fault;
}

}  // namespace quenzo::output
