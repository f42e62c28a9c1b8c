#include "output/print_site_report.h"

#include <array>
#include <charconv>

#include "output/numbered_pages_printer.h"
#include "output/print_report_and_plot.h"
#include "output/print_step.h"
#include "output/site_summary_lines.h"
#include "toolkit/page_counting_printer.h"

namespace quenzo::output {
namespace {

constexpr double kLeftMargin = 860;
constexpr double kIndent = kLeftMargin + 360;
constexpr double kTop = 720;
// Room kept at the foot of every page for its number.
constexpr double kBottomReserve = 1152;
// The left edge of the table, then the right edge of each of its columns.
constexpr std::array<double, 9> kColumnEdges{860,  2760, 4060, 5460, 6560,
                                             8560, 9360, 9960, 10660};
constexpr double kRightEdge = kColumnEdges.back();
constexpr double kCellMargin = 20;
constexpr double kCellInset = 60;
// The width of the contents' page numbers, which no entry reaches into.
constexpr double kPageNumberRoom = 720;

const toolkit::Font kTitleFont{.name = "Arial", .size = 11};
const toolkit::Font kTextFont{.name = "Arial", .size = 10};
const toolkit::Font kTableFont{.name = "Arial", .size = 9};

using Cells = std::array<std::string, kColumnEdges.size() - 1>;

void PrintLineAt(toolkit::Printer& printer, double x, const std::string& text) {
  printer.SetCurrentX(x);
  printer.Print(text, true);
}

class SitePagesLayout {
 public:
  SitePagesLayout(const SitePages& site, toolkit::Printer& printer)
      : site_(site), printer_(printer), bottom_(printer.InnerHeight() - kBottomReserve) {}

  void Title() {
    printer_.SetFont(kTitleFont);
    printer_.SetCurrentY(kTop);
    PrintLineAt(printer_, kLeftMargin, "SUMMARY OF SLUG TESTS");
    printer_.Print("", true);
    printer_.SetFont(kTextFont);
  }

  // A heading and its lines, a new page begun wherever the foot is reached.
  void Section(const std::string& heading, const std::vector<std::string>& lines) {
    printer_.SetFont(kTextFont);
    RoomForALine();
    PrintLineAt(printer_, kLeftMargin, heading);
    for (const std::string& line : lines) {
      for (const std::string& part : Wrapped(line, kRightEdge - kIndent)) {
        RoomForALine();
        PrintLineAt(printer_, kIndent, part);
      }
    }
    printer_.Print("", true);
  }

  void Table() {
    Row(Heading(), true);
    for (const model::SiteTest& test : site_.tests) {
      if (printer_.CurrentY() >= bottom_) {
        printer_.NewPage();
        Row(Heading(), true);
      }
      Row(CellsOf(test), false);
    }
    printer_.SetFont(kTextFont);
    printer_.Print("", true);
  }

  // Each entry at the indent, its page number at the right edge.
  void Contents(std::span<const SiteReportTest> tests, std::span<const int> start_pages) {
    printer_.SetFont(kTextFont);
    RoomForALine();
    PrintLineAt(printer_, kLeftMargin, "CONTENTS");
    if (tests.empty()) {
      PrintLineAt(printer_, kIndent, "No test is clean: no report follows.");
      return;
    }
    for (std::size_t i = 0; i < tests.size(); ++i) {
      const std::string page = std::to_string(start_pages[i]);
      // The number stands beside the entry's first line, which keeps clear of it.
      const std::vector<std::string> entry =
          Wrapped(ContentsEntry(*tests[i].row), kRightEdge - kIndent - kPageNumberRoom);
      for (std::size_t part = 0; part < entry.size(); ++part) {
        RoomForALine();
        if (part == 0) {
          printer_.Text(kRightEdge - printer_.TextWidth(page), printer_.CurrentY(), page);
        }
        PrintLineAt(printer_, kIndent, entry[part]);
      }
    }
  }

 private:
  // The text cut at blanks into lines no wider than `width` in the font in
  // use; a word wider than that has a line of its own.
  std::vector<std::string> Wrapped(const std::string& text, double width) const {
    std::vector<std::string> lines;
    std::string line;
    std::size_t start = 0;
    while (start <= text.size()) {
      std::size_t end = text.find(' ', start);
      if (end == std::string::npos) end = text.size();
      const std::string word = text.substr(start, end - start);
      const std::string longer = line.empty() ? word : line + " " + word;
      if (!line.empty() && printer_.TextWidth(longer) > width) {
        lines.push_back(line);
        line = word;
      } else {
        line = longer;
      }
      start = end + 1;
    }
    lines.push_back(line);
    return lines;
  }

  void RoomForALine() {
    if (printer_.CurrentY() < bottom_) return;
    printer_.NewPage();
    printer_.SetCurrentY(kTop);
  }

  Cells Heading() const {
    return {"Well", "Test Date", "Slug Test Type", "K (" + site_.k_units + ")",
            "95 % Fit Interval", "r\u00b2", "n", "Clean"};
  }

  static Cells CellsOf(const model::SiteTest& test) {
    Cells cells{test.well, test.test_date, test.slug_test_type};
    if (test.k) cells[3] = SiteKText(*test.k);
    if (test.k_low && test.k_high) {
      cells[4] = SiteKText(*test.k_low) + " to " + SiteKText(*test.k_high);
    }
    if (test.r_squared) {
      // With '.' whatever the locale.
      char text[32];
      const std::to_chars_result written = std::to_chars(
          text, text + sizeof text, *test.r_squared, std::chars_format::fixed, 4);
      cells[5].assign(text, written.ptr);
    }
    if (test.n_used) cells[6] = std::to_string(*test.n_used);
    cells[7] = test.clean ? "yes" : "no";
    return cells;
  }

  // One row of the grid, sharing its top rule with the row above; the
  // heading draws its own top rule, and at the top of a page begins there.
  void Row(const Cells& cells, bool heading) {
    printer_.SetFont(kTableFont);
    if (heading && printer_.CurrentY() < kTop) printer_.SetCurrentY(kTop);
    const double top = printer_.CurrentY();
    if (heading) printer_.Line(kColumnEdges.front(), top, kRightEdge, top);
    printer_.SetCurrentY(top + kCellMargin);
    double height = 0;
    for (std::size_t column = 0; column < cells.size(); ++column) {
      printer_.Text(kColumnEdges[column] + kCellInset, printer_.CurrentY(), cells[column]);
      height = std::max(height, printer_.TextHeight(cells[column]));
    }
    const double bottom = printer_.CurrentY() + height + kCellMargin;
    printer_.Line(kColumnEdges.front(), bottom, kRightEdge, bottom);
    for (const double edge : kColumnEdges) printer_.Line(edge, top, edge, bottom);
    printer_.SetCurrentX(0);
    printer_.SetCurrentY(bottom);
  }

  static std::string ContentsEntry(const model::SiteTest& test) {
    std::string entry;
    for (const std::string* part : {&test.well, &test.slug_test_type, &test.test_date}) {
      if (part->empty()) continue;
      if (!entry.empty()) entry += ", ";
      entry += *part;
    }
    if (!entry.empty()) entry += ": ";
    return entry + test.file;
  }

  const SitePages& site_;
  toolkit::Printer& printer_;
  double bottom_;
};

}  // namespace

void PrintSitePages(const SitePages& site, std::span<const SiteReportTest> tests,
                    std::span<const int> start_pages, toolkit::Printer& printer) {
  SitePagesLayout layout(site, printer);
  layout.Title();
  layout.Section("SITE", site.site_lines);
  layout.Table();
  layout.Section("SUMMARY", SiteSummaryLines(site.summary, site.k_units));
  layout.Contents(tests, start_pages);
}

int CountReportAndPlotPages(const model::Session& session, toolkit::Printer& measured_on) {
  // Whatever fails here fails again, and is told, when the pages are printed.
  toolkit::PageCountingPrinter pages(measured_on);
  PrintReportAndPlot(session, pages);
  return pages.PageCount();
}

model::Outcome PrintSiteReport(const SitePages& site, std::span<const SiteReportTest> tests,
                               const TestSessions& sessions, toolkit::Printer& printer) {
  // The first pages are counted with every contents entry on page 0: the
  // numbers' widths move no line. A fault in counting is met again, and
  // told, in printing.
  std::vector<int> start_pages(tests.size(), 0);
  model::Outcome unseen_faults;
  toolkit::PageCountingPrinter site_pages(printer);
  PrintStep(unseen_faults, [&] { PrintSitePages(site, tests, start_pages, site_pages); });
  int page_count = site_pages.PageCount();
  for (std::size_t i = 0; i < tests.size(); ++i) {
    start_pages[i] = page_count + 1;
    page_count += tests[i].pages;
  }

  NumberedPagesPrinter numbered(printer, page_count);
  model::Outcome faults;
  // A job that did not reach its end sends nothing.
  const auto abandoned = [&] {
    if (!numbered.Abandoned() && !numbered.Ended()) numbered.AbandonDocument();
    faults.flag = model::kError;
    return faults;
  };
  if (!PrintStep(faults, [&] { PrintSitePages(site, tests, start_pages, numbered); })) {
    return abandoned();
  }
  if (!PrintStep(faults, [&] { numbered.EndDocument(); })) return abandoned();
  // Each test's plot page ends its own job, which here ends only its page;
  // a part that failed on the way has its faults told, and the job goes on.
  sessions([&](const model::Session& session) {
    model::NoteStep(faults, PrintReportAndPlot(session, numbered));
    return !numbered.Abandoned();
  });
  if (numbered.Abandoned()) return abandoned();
  PrintStep(faults, [&] { numbered.Finish(); });
  if (!numbered.Ended()) return abandoned();
  if (faults.flag != model::kFine) faults.flag = model::kWarning;
  return faults;
}

}  // namespace quenzo::output
