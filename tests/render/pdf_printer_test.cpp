/*
 * Prints the results report and the plot page as PDF and reads the files back with poppler's
 * command-line tools to check text, word positions and rendered pixels. The reference is the same
 * print run through PaintedPdfPrinter, which lets Qt paint the pages on a QPdfWriter. QueuePrinter
 * plays the system printer instead: it supplies a paper, collects the finished jobs in memory and
 * can be told to fail at either end of a job. The fixture computes a complete run first, so that
 * there are results to print. Tests that read pages back are skipped where poppler is not
 * installed.
 */
#include "render/pdf_printer.h"

#include <QMarginsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "actions/click_compute_k.h"
#include "actions/print_save_results.h"
#include "actions/print_the_plot.h"
#include "actions/select_tab.h"
#include "files/temporary_folder.h"
#include "model/fault.h"
#include "model/project_record.h"
#include "model/session.h"
#include "output/print_plot_page.h"
#include "output/print_results_report.h"
#include "render/gui_application.h"
#include "render/painter_printer.h"
#include "render/pdf_job_printer.h"
#include "support/complete_run.h"
#include "support/pdf_reading.h"
#include "support/shown_boxes.h"
#include "toolkit/headless_desktop.h"

namespace quenzo::render {
namespace {

using files::testing::TemporaryFolder;
using quenzo::testing::ExpectInOrder;
using quenzo::testing::HavePoppler;
using quenzo::testing::PdfLayoutText;
using quenzo::testing::PdfPageCount;

using quenzo::testing::CommandOutput;

// The same pages painted by Qt on its own PDF device, as the default
// printer paints them: what the PDF printer's pages must look like.
class PaintedPdfPrinter : public PainterPrinter {
 public:
  explicit PaintedPdfPrinter(const std::string& path) : path_(path) {}
  // The job is dropped here, while writer_ still exists and FinishJob still resolves to this
  // class. In the base class's destructor both would be gone.
  ~PaintedPdfPrinter() override { AbandonDocument(); }

 protected:
  QPagedPaintDevice& StartJob() override {
    EnsureGuiApplication();
    writer_ = std::make_unique<QPdfWriter>(QString::fromStdString(path_));
    // At 1440 dots per inch one device dot is one twip, so positions reach the page without being
    // rounded to a coarser grid.
    writer_->setResolution(1440);
    writer_->setPageLayout(QPageLayout(QPageSize(QPageSize::Letter), QPageLayout::Portrait,
                                       QMarginsF(0.25, 0.25, 0.25, 0.25), QPageLayout::Inch));
    return *writer_;
  }
  // The base class has ended the painter by the time it calls this, so the writer can go; the next
  // job makes a new one. Whether the pages were sent makes no difference, since the writer puts
  // them straight into the file at path_.
  void FinishJob(bool) override { writer_.reset(); }

 private:
  std::string path_;
  std::unique_ptr<QPdfWriter> writer_;
};

// One word as pdftotext reports it, with pages counted from 1. The text stays as it stands in the
// tool's HTML, entities included, which does no harm while words are compared only with other
// words read the same way.
struct Word {
  int page = 0;
  std::string text;
  double x_min = 0, y_min = 0, x_max = 0, y_max = 0;  // points
};

// Every word of the file with its box, as pdftotext finds them.
std::vector<Word> WordsOf(const std::string& pdf) {
  const std::string html = CommandOutput("pdftotext -bbox '" + pdf + "' -");
  // Matches either a word with its four coordinates or the start of a page, so a single pass keeps
  // words and page breaks in document order. The raw string needs its own delimiter because the
  // pattern contains a closing bracket followed by a quote, which would end a plain one.
  const std::regex word_pattern(
      R"re(<word xMin="([^"]+)" yMin="([^"]+)" xMax="([^"]+)" yMax="([^"]+)">([^<]*)</word>|<page )re");
  std::vector<Word> words;
  int page = 0;
  for (auto it = std::sregex_iterator(html.begin(), html.end(), word_pattern);
       it != std::sregex_iterator(); ++it) {
    const std::smatch& match = *it;
    // Group 5 takes part only in the word alternative, so an unmatched group means a page start.
    // Testing for empty text instead would mistake an empty word for a new page.
    if (!match[5].matched) {
      ++page;
      continue;
    }
    words.push_back({page, match[5], std::stod(match[1]), std::stod(match[2]), std::stod(match[3]),
                     std::stod(match[4])});
  }
  return words;
}

// The same words on the same pages in the same places, to a hundredth of a
// point (half a twip) of each other.
void ExpectSameWords(const std::string& expected_pdf, const std::string& pdf) {
  const std::vector<Word> expected = WordsOf(expected_pdf);
  const std::vector<Word> words = WordsOf(pdf);
  // Without this check, two files from which no words could be read would count as the same.
  ASSERT_FALSE(expected.empty());
  ASSERT_EQ(words.size(), expected.size());
  for (std::size_t i = 0; i < words.size(); ++i) {
    SCOPED_TRACE("word " + std::to_string(i) + " " + expected[i].text);
    EXPECT_EQ(words[i].page, expected[i].page);
    EXPECT_EQ(words[i].text, expected[i].text);
    // A twip is 0.05 points, so 0.025 allows half a twip either way.
    EXPECT_NEAR(words[i].x_min, expected[i].x_min, 0.025);
    EXPECT_NEAR(words[i].x_max, expected[i].x_max, 0.025);
    EXPECT_NEAR(words[i].y_min, expected[i].y_min, 0.025);
  }
}

// Each page of both files rendered at 72 dpi: not one colour component of
// one pixel differs by half its range or more, so every glyph, rule, circle
// and colour is where the painted page has it, to the edge smoothing.
void ExpectSamePictures(const std::string& expected_pdf, const std::string& pdf, int pages) {
  for (int page = 1; page <= pages; ++page) {
    const auto rendered = [page](const std::string& file) {
      const std::string number = std::to_string(page);
      // The first and last page are the same number, so the tool renders just that page, as a PPM
      // image on its standard output.
      return CommandOutput("pdftoppm -r 72 -f " + number + " -l " + number + " '" + file + "'");
    };
    const std::string expected = rendered(expected_pdf);
    const std::string picture = rendered(pdf);
    ASSERT_FALSE(expected.empty());
    // Equal sizes are needed before the loop below, which indexes both strings by the length of
    // one.
    ASSERT_EQ(picture.size(), expected.size()) << "page " << page;
    int different = 0;
    for (std::size_t i = 0; i < picture.size(); ++i) {
      // Both bytes are widened as unsigned values. With a signed char, white (255) would read as
      // -1 and differ from black (0) by only 1, so the largest possible difference would go
      // unnoticed.
      const int difference = static_cast<unsigned char>(picture[i]) -
                             static_cast<unsigned char>(expected[i]);
      if (std::abs(difference) >= 128) ++different;
    }
    EXPECT_EQ(different, 0) << "page " << page;
  }
}

// The system printer's side of a job: the paper its printer gives, or no
// printer at all; and the files its queue takes, or a refusal.
class QueuePrinter : public PdfJobPrinter {
 public:
  explicit QueuePrinter(const Paper& paper) : paper_(paper) {}

  // The two switches fail a job at opposite ends: present is looked at when the job starts,
  // refusing when it is finished. They can be changed between jobs on the same printer.
  bool present = true;
  bool refusing = false;
  std::vector<std::string> taken;

 protected:
  Paper StartJob() override {
    if (!present) throw model::Fault(model::FaultCode::kPrinterError);
    return paper_;
  }
  void FinishJob(const std::string& pdf) override {
    if (refusing) throw model::Fault(model::FaultCode::kPrinterError);
    // Reached only when the queue accepts the job, so taken holds the bytes of accepted jobs
    // alone, in the order they came.
    taken.push_back(pdf);
  }

 private:
  Paper paper_;
};

// A4 with a printable area of other margins than the PDF export's quarter
// inch on every side.
constexpr Paper kA4 = {.width = 11906,
                       .height = 16838,
                       .printable_left = 340,
                       .printable_top = 300,
                       .printable_width = 11226,
                       .printable_height = 16238};

class PdfPrinterTest : public ::testing::Test {
 protected:
  void SetUp() override {
    testing::FillCompleteRun(session_, desktop_);
    actions::SelectTab(session_, desktop_, model::Panel::kComputeConductivity);
    actions::ClickComputeK(session_, desktop_);
    // A message here would mean that the computation did not go through. A fatal failure in SetUp
    // keeps the test body from running on a session without results.
    ASSERT_TRUE(desktop_.Messages().empty());
    // Gives the desktop the real PDF printer for whatever path a save action asks for, so these
    // tests write actual files.
    desktop_.SetPdfPrinters(
        [](const std::string& path) { return std::make_unique<PdfPrinter>(path); });
  }

  TemporaryFolder folder_;
  model::Session session_;
  toolkit::HeadlessDesktop desktop_;
};

TEST_F(PdfPrinterTest, TheReportAndThePlotOfTheCompleteRunAreReadablePdfPages) {
  if (!HavePoppler()) GTEST_SKIP() << "pdfinfo and pdftotext (poppler-utils) are not installed";
  desktop_.ScriptFileName(folder_.File("report.pdf"));
  EXPECT_EQ(actions::ClickPrtResults({.option = actions::ResultsOption::kSaveToPdf}, session_,
                                     desktop_),
            actions::ActionResult{});
  EXPECT_EQ(PdfPageCount(folder_.File("report.pdf")), 2);
  const std::string report = PdfLayoutText(folder_.File("report.pdf"));
  // The form feed is the page break in pdftotext's output, so the entries listed after it have to
  // come from the second page.
  ExpectInOrder(report, {"BOUWER-RICE SLUG TEST ANALYSIS", "SITE", "CLIENT", "CONSULTANT",
                         "SLUG TEST", "Hydraulic Conductivity: 0.816 m/day", "WELL GEOMETRY",
                         "H: 20 ft", "BOUWER-RICE COEFFICIENTS", "LEAST SQUARES BEST FIT",
                         "Slope: -2.31e-2", "Intercept: 4.8", "\f", "Slug Test Type: Rising head",
                         "Time (min)", "Fit Criteria", "0.5", "12", "Use", "1.5", "10.5"});

  session_.record.Text(model::TextKey::TITLE0) = "Well MW-3";
  desktop_.ScriptFileName(folder_.File("plot.pdf"));
  EXPECT_EQ(actions::ClickSavePlotPdf(session_, desktop_), actions::ActionResult{});
  EXPECT_EQ(PdfPageCount(folder_.File("plot.pdf")), 1);
  const std::string plot = PdfLayoutText(folder_.File("plot.pdf"));
  ExpectInOrder(plot, {"Well MW-3", "Time (min)", "LUST No.:", "Site Name:",
                       "Hydraulic Conductivity: 0.816 m/day", "Well:", "Slug Test Date:", "CGWP:"});
  EXPECT_TRUE(desktop_.Messages().empty());
}

TEST_F(PdfPrinterTest, ThePagesLookLikeThePaintedPagesWithTheirWordsInTheirPlaces) {
  if (!HavePoppler()) GTEST_SKIP() << "pdfinfo and pdftotext (poppler-utils) are not installed";
  // Every escaped character, kerned pairs ("11", "AV", "To") and a letter
  // beyond ASCII.
  session_.record.Text(model::TextKey::TITLE0) = "To AV \\ (1111) Soci\u00e9t\u00e9";
  // Runs one print function on both printers and compares the two files. The files are read while
  // both printers are still alive, so the pages must be complete on disk when the print function
  // returns, not only after the destructors.
  const auto print_both = [&](const std::string& name, const auto& print) {
    PaintedPdfPrinter painted(folder_.File("painted-" + name));
    PdfPrinter written(folder_.File(name));
    EXPECT_EQ(print(painted), model::Outcome{});
    EXPECT_EQ(print(written), model::Outcome{});
    ExpectSameWords(folder_.File("painted-" + name), folder_.File(name));
    ExpectSamePictures(folder_.File("painted-" + name), folder_.File(name),
                       PdfPageCount(folder_.File(name)));
  };
  print_both("report.pdf", [&](toolkit::Printer& printer) {
    return quenzo::testing::Shown(desktop_, output::PrintResultsReport(session_, printer));
  });
  print_both("plot.pdf", [&](toolkit::Printer& printer) {
    return quenzo::testing::Shown(desktop_, output::PrintPlotPage(session_, printer));
  });
  ExpectInOrder(PdfLayoutText(folder_.File("plot.pdf")), {"To AV \\ (1111) Soci\u00e9t\u00e9"});
  EXPECT_TRUE(desktop_.Messages().empty());
}

TEST_F(PdfPrinterTest, ALongTableKeepsItsRowsAndPagesInOrder) {
  if (!HavePoppler()) GTEST_SKIP() << "pdfinfo and pdftotext (poppler-utils) are not installed";
  // Enough pages that they are compressed in several batches.
  constexpr int kReadings = 8000;
  model::ProjectRecord& record = session_.record;
  // Row 0 is left unfilled: the readings go into rows 1 to 8000, which is why one more row is
  // asked for.
  record.readings.SetRows(kReadings + 1);
  for (int row = 1; row <= kReadings; ++row) {
    record.readings.SetCell(row, model::kReadingTimeColumn, std::to_string(row));
    // The level falls steadily from about 12 towards 10, reaching 10.27 at row 8000. Even there,
    // neighbouring rows differ by about 0.00007, which the six decimals of std::to_string still
    // show.
    record.readings.SetCell(row, model::kReadingLevelColumn,
                            std::to_string(10 + 2 * std::exp(-row / 4000.0)));
  }
  actions::SelectTab(session_, desktop_, model::Panel::kComputeConductivity);
  ASSERT_EQ(actions::ClickComputeK(session_, desktop_).ending, actions::Ending::kCompleted);
  ASSERT_EQ(session_.summary.results_table.size(), static_cast<std::size_t>(kReadings));
  const std::string path = folder_.File("long.pdf");
  PdfPrinter printer(path);
  EXPECT_EQ(quenzo::testing::Shown(desktop_, output::PrintResultsReport(session_, printer)), model::Outcome{});

  const int pages = PdfPageCount(path);
  EXPECT_GT(pages, 64 * 2);
  std::istringstream text(PdfLayoutText(path));
  int headings = 0;
  int next_row = 1;
  for (std::string line; std::getline(text, line);) {
    if (line.find("Fit Criteria") != std::string::npos) ++headings;
    std::istringstream cells(line);
    std::string first;
    cells >> first;
    // A line whose first cell consists of digits alone is taken for a table row, and that cell
    // must be the next number in sequence. A row that is lost, repeated or out of place therefore
    // stops the test at the first wrong line.
    if (!first.empty() && first.find_first_not_of("0123456789") == std::string::npos) {
      ASSERT_EQ(first, std::to_string(next_row)) << line;
      ++next_row;
    }
  }
  EXPECT_EQ(next_row, kReadings + 1);
  // The heading on every page of the table.
  EXPECT_EQ(headings, pages - 1);
}

TEST_F(PdfPrinterTest, AnAbandonedJobWritesNothingAndAFailedWriteLeavesNoFile) {
  {
    PdfPrinter printer(folder_.File("abandoned.pdf"));
    printer.Print("a line", true);
    printer.AbandonDocument();
  }
  {
    // Here the job is neither ended nor abandoned; the destructor alone has to drop it.
    PdfPrinter printer(folder_.File("dropped.pdf"));
    printer.Print("never ended", true);
  }
  EXPECT_TRUE(folder_.Names().empty());

  // The wait cursor is switched on beforehand, so that finding it off afterwards shows that the
  // failed save cleared it.
  desktop_.SetWaitCursor(true);
  desktop_.ScriptFileName(folder_.File("no-such-folder/report.pdf"));
  const actions::ActionResult saved = actions::ClickPrtResults(
      {.option = actions::ResultsOption::kSaveToPdf}, session_, desktop_);
  EXPECT_EQ(saved.ending, actions::Ending::kStopped);
  ASSERT_EQ(desktop_.Messages().size(), 1u);
  EXPECT_EQ(desktop_.Messages()[0].text, saved.message);
  EXPECT_FALSE(desktop_.Waiting());
  EXPECT_TRUE(folder_.Names().empty());
}

TEST_F(PdfPrinterTest, AFullDiskShowsTheFaultAndKeepsThePreviousFile) {
  const std::string folder = folder_.File("small");
  // The folder has to exist first, as the mount point. The previous file is written after
  // mounting, so that it lies on the small file system itself.
  std::filesystem::create_directory(folder);
  files::testing::SmallFileSystem small(folder, "12k");
  if (!small.mounted()) GTEST_SKIP() << "mounting a small file system needs root";
  files::testing::WriteBytes(folder + "/report.pdf", "previous");
  desktop_.ScriptFileName(folder + "/report.pdf");
  const actions::ActionResult saved = actions::ClickPrtResults(
      {.option = actions::ResultsOption::kSaveToPdf}, session_, desktop_);
  // The outer parentheses keep the commas inside the braces from being read as separate macro
  // arguments.
  EXPECT_EQ(saved,
            (actions::ActionResult{actions::Ending::kStopped, model::kError, "61 Disk full"}));
  EXPECT_EQ(files::testing::ReadBytes(folder + "/report.pdf"), "previous");
  EXPECT_EQ(std::filesystem::directory_iterator(folder)->path().filename(), "report.pdf");
}

// The job goes to the queue as one file, of the printer's paper, with every
// word where the PDF export has it, moved by the difference of the two
// printable areas' corners.
TEST_F(PdfPrinterTest, ThePrintersJobIsOneFileOnItsPaperFromItsPrintableCorner) {
  if (!HavePoppler()) GTEST_SKIP() << "pdfinfo and pdftotext (poppler-utils) are not installed";
  QueuePrinter queue(kA4);
  // Measuring comes before anything is drawn and already reports the printer's own paper. The job
  // is then abandoned, and the count of one further down shows that it put nothing in the queue.
  EXPECT_EQ(queue.InnerHeight(), kA4.printable_height);
  EXPECT_EQ(queue.InnerWidth(), kA4.printable_width);
  queue.AbandonDocument();
  desktop_.SetPrinter(&queue);
  EXPECT_EQ(actions::ClickPrtResults({}, session_, desktop_), actions::ActionResult{});
  ASSERT_EQ(queue.taken.size(), 1u);
  files::testing::WriteBytes(folder_.File("queued.pdf"), queue.taken[0]);
  EXPECT_NE(CommandOutput("pdfinfo '" + folder_.File("queued.pdf") + "'")
                .find("Page size:       595.3 x 841.9 pts (A4)"),
            std::string::npos);

  PdfPrinter exported(folder_.File("exported.pdf"));
  EXPECT_EQ(quenzo::testing::Shown(desktop_, output::PrintResultsReport(session_, exported)), model::Outcome{});
  const std::vector<Word> expected = WordsOf(folder_.File("exported.pdf"));
  const std::vector<Word> words = WordsOf(folder_.File("queued.pdf"));
  ASSERT_EQ(words.size(), expected.size());
  // The export's printable area starts 360 twips, a quarter inch, from each edge. At 20 twips to a
  // point the words move by (340 - 360) / 20 = -1 point across and (300 - 360) / 20 = -3 points
  // down, that is, left and up.
  const double dx = (kA4.printable_left - 360) / 20;
  const double dy = (kA4.printable_top - 360) / 20;
  for (std::size_t i = 0; i < words.size(); ++i) {
    SCOPED_TRACE(expected[i].text);
    EXPECT_EQ(words[i].page, expected[i].page);
    EXPECT_EQ(words[i].text, expected[i].text);
    EXPECT_NEAR(words[i].x_min, expected[i].x_min + dx, 0.025);
    EXPECT_NEAR(words[i].y_min, expected[i].y_min + dy, 0.025);
  }
  EXPECT_TRUE(desktop_.Messages().empty());
}

// No printer is met by the first step, a refusing queue when the job ends:
// either way the printer fault is shown once, the print ends stopped and
// nothing is printed; the next print, on a printer that works again, is a
// job of its own.
TEST_F(PdfPrinterTest, NoPrinterAndARefusedJobShowThePrinterFaultOnce) {
  struct Case {
    const char* name;
    bool present;
    bool refusing;
  };
  for (const Case& failure : {Case{"no printer", false, false}, Case{"refused", true, true}}) {
    SCOPED_TRACE(failure.name);
    QueuePrinter queue(kA4);
    queue.present = failure.present;
    queue.refusing = failure.refusing;
    // The desktop holds a pointer to a printer that lives for one turn of the loop, so each turn
    // has to set its own before printing. The messages are cleared as well, to count only this
    // case's.
    desktop_.SetPrinter(&queue);
    desktop_.ClearMessages();
    const actions::ActionResult report = actions::ClickPrtResults({}, session_, desktop_);
    EXPECT_EQ(report, (actions::ActionResult{actions::Ending::kStopped, model::kError,
                                             "482 Printer error"}));
    // A second print on the same failing printer must meet the fault afresh, which gives one
    // message for the report and one for the plot.
    const actions::ActionResult plot = actions::ClickPrtPlot(session_, desktop_);
    EXPECT_EQ(plot.message, "482 Printer error");
    EXPECT_EQ(desktop_.MessageTexts(),
              (std::vector<std::string>{"482 Printer error", "482 Printer error"}));
    EXPECT_TRUE(queue.taken.empty());
    EXPECT_FALSE(desktop_.Waiting());

    // The same printer object is used again, so anything the failed jobs left in it would show
    // here. Exactly one job in the queue means that neither failed print was sent along with the
    // good one.
    queue.present = true;
    queue.refusing = false;
    EXPECT_EQ(actions::ClickPrtResults({}, session_, desktop_), actions::ActionResult{});
    EXPECT_EQ(queue.taken.size(), 1u);
  }
}

}  // namespace
}  // namespace quenzo::render
