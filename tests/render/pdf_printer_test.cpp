#include "render/pdf_printer.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdio>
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
#include "toolkit/headless_desktop.h"

namespace quenzo::render {
namespace {

using files::testing::TemporaryFolder;

// The output of a command, or nothing when it could not be run.
std::string CommandOutput(const std::string& command) {
  std::string output;
  FILE* pipe = popen((command + " 2>/dev/null").c_str(), "r");
  if (pipe == nullptr) return output;
  std::array<char, 4096> buffer;
  while (const std::size_t read = fread(buffer.data(), 1, buffer.size(), pipe)) {
    output.append(buffer.data(), read);
  }
  pclose(pipe);
  return output;
}

bool HavePoppler() { return !CommandOutput("command -v pdftotext pdfinfo").empty(); }

int PageCount(const std::string& pdf) {
  const std::string info = CommandOutput("pdfinfo '" + pdf + "'");
  const std::size_t at = info.find("Pages:");
  return at == std::string::npos ? -1 : std::stoi(info.substr(at + 6));
}

// Each text is found after the one before it.
void ExpectInOrder(const std::string& text, std::initializer_list<const char*> parts) {
  std::size_t from = 0;
  for (const char* part : parts) {
    const std::size_t at = text.find(part, from);
    ASSERT_NE(at, std::string::npos) << part << " after offset " << from << " in\n" << text;
    from = at + 1;
  }
}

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
  EXPECT_EQ(PageCount(folder_.File("report.pdf")), 2);
  const std::string report = CommandOutput("pdftotext -layout '" + folder_.File("report.pdf") + "' -");
  ExpectInOrder(report, {"BOUWER-RICE SLUG TEST ANALYSIS", "SITE", "CLIENT", "CONSULTANT",
                         "SLUG TEST", "Hydraulic Conductivity: 0.816 m/day", "WELL GEOMETRY",
                         "H: 20 ft", "BOUWER-RICE COEFFICIENTS", "LEAST SQUARES BEST FIT",
                         "Slope: -2.31e-2", "Intercept: 4.8", "\f", "Slug Test Type: Rising head",
                         "Time (min)", "Fit Criteria", "0.5", "12", "Use", "1.5", "10.5"});

  session_.record.Text(model::TextKey::TITLE0) = "Well MW-3";
  desktop_.ScriptFileName(folder_.File("plot.pdf"));
  EXPECT_EQ(actions::ClickSavePlotPdf(session_, desktop_), actions::ActionResult{});
  EXPECT_EQ(PageCount(folder_.File("plot.pdf")), 1);
  const std::string plot = CommandOutput("pdftotext -layout '" + folder_.File("plot.pdf") + "' -");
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
