#pragma once

#include <functional>
#include <span>
#include <string>
#include <vector>

#include "model/outcome.h"
#include "model/session.h"
#include "model/site_summary.h"
#include "model/site_test.h"
#include "toolkit/canvas.h"

namespace quenzo::output {

// What the first pages of a site's report show.
struct SitePages {
  std::vector<std::string> site_lines;  // the site's identification, as SiteLines gives it
  std::span<const model::SiteTest> tests;  // every test, clean or not, in order
  model::SiteSummary summary;
  std::string k_units;  // "m/day", of every K in the table
};

// A clean test whose report and plot page follow the first pages.
struct SiteReportTest {
  const model::SiteTest* row;
  int pages;  // of its report and plot page, as CountReportAndPlotPages gives them
};

// Prints the pages of one clean test's run, K computed; false once the job
// is lost and no more is wanted.
using PrintTest = std::function<bool(const model::Session& session)>;
// Hands the runs of the clean tests, in their order, to `print`, one at a
// time, until it returns false: so that the runs of a large site need not
// all be held at once.
using TestSessions = std::function<void(const PrintTest& print)>;

// The pages the report and plot page of the session take when printed on a
// printer like `measured_on`, which only measures their texts: on another
// thread, on a printer of its own, while other tests are analysed.
int CountReportAndPlotPages(const model::Session& session, toolkit::Printer& measured_on);

// The site's first pages: the title, the site's identification, the table
// of every test (well, test date, slug test type, K, its interval, r², n,
// clean) ruled as a grid with its heading on every page it runs on, the
// summary with its warnings, and the contents: each clean test with the
// page its report starts on, from `start_pages` (one per clean test, in
// order). Pages break before the bottom margin, which is the page number's.
void PrintSitePages(const SitePages& site, std::span<const SiteReportTest> tests,
                    std::span<const int> start_pages, toolkit::Printer& printer);

// The site's report as one print job: its first pages, then for each clean
// test the pages of its printed report and its plot page, as printing both
// at once makes them; every page of it has "Page N of M" in its bottom
// margin. The pages of the tests are counted before, and those of the first
// pages here, so that the contents and the page numbers are known before the
// first page is drawn. Each part handles its own faults as it does alone,
// and a printer fault abandons the whole job. Returns the first fault with
// the boxes of every fault in order: flag 1 when the job did not reach its
// end, else flag 2 when a step failed; flag 0 when none did.
model::Outcome PrintSiteReport(const SitePages& site, std::span<const SiteReportTest> tests,
                               const TestSessions& sessions, toolkit::Printer& printer);

}  // namespace quenzo::output
