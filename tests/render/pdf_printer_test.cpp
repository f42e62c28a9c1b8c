#include "render/pdf_printer.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <set>
#include <string>

#include "actions/click_compute_k.h"
#include "actions/print_save_results.h"
#include "actions/print_the_plot.h"
#include "actions/select_tab.h"
#include "files/temporary_folder.h"
#include "model/fault.h"
#include "model/session.h"
#include "output/print_results_report.h"
#include "support/complete_run.h"
#include "support/pdf_reading.h"
#include "toolkit/headless_desktop.h"

namespace quenzo::render {
namespace {

using files::testing::TemporaryFolder;
using quenzo::testing::ExpectInOrder;
using quenzo::testing::HavePoppler;
using quenzo::testing::PdfLayoutText;
using quenzo::testing::PdfPageCount;

class PdfPrinterTest : public ::testing::Test {
 protected:
  void SetUp() override {
    testing::FillCompleteRun(session_, desktop_);
    actions::SelectTab(session_, desktop_, model::Panel::kComputeConductivity);
    actions::ClickComputeK(session_, desktop_);
    ASSERT_TRUE(desktop_.Messages().empty());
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

TEST_F(PdfPrinterTest, AnAbandonedJobWritesNothingAndAFailedWriteLeavesNoFile) {
  {
    PdfPrinter printer(folder_.File("abandoned.pdf"));
    printer.Print("a line", true);
    printer.AbandonDocument();
  }
  {
    PdfPrinter printer(folder_.File("dropped.pdf"));
    printer.Print("never ended", true);
  }
  EXPECT_TRUE(folder_.Names().empty());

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
  std::filesystem::create_directory(folder);
  files::testing::SmallFileSystem small(folder, "12k");
  if (!small.mounted()) GTEST_SKIP() << "mounting a small file system needs root";
  files::testing::WriteBytes(folder + "/report.pdf", "previous");
  desktop_.ScriptFileName(folder + "/report.pdf");
  const actions::ActionResult saved = actions::ClickPrtResults(
      {.option = actions::ResultsOption::kSaveToPdf}, session_, desktop_);
  EXPECT_EQ(saved,
            (actions::ActionResult{actions::Ending::kStopped, model::kError, "61 Disk full"}));
  EXPECT_EQ(files::testing::ReadBytes(folder + "/report.pdf"), "previous");
  EXPECT_EQ(std::filesystem::directory_iterator(folder)->path().filename(), "report.pdf");
}

}  // namespace
}  // namespace quenzo::render
