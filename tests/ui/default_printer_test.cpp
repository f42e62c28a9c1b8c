#include "ui/qt_printer.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <set>
#include <string>
#include <thread>

#include "actions/click_compute_k.h"
#include "actions/print_save_results.h"
#include "actions/print_the_plot.h"
#include "actions/select_tab.h"
#include "model/fault.h"
#include "model/session.h"
#include "support/complete_run.h"
#include "support/pdf_reading.h"
#include "toolkit/headless_desktop.h"
#include "ui/print_queue.h"
#include "ui/widget_application.h"

namespace quenzo::ui {
namespace {

namespace fs = std::filesystem;
using quenzo::testing::CommandOutput;
using quenzo::testing::PdfPageCount;

std::set<fs::path> PdfsIn(const fs::path& folder) {
  std::set<fs::path> pdfs;
  for (const auto& entry : fs::directory_iterator(folder)) {
    if (entry.path().extension() == ".pdf") pdfs.insert(entry.path());
  }
  return pdfs;
}

// The PDF the queue writes for the next job, once it is complete.
fs::path NextPdf(const fs::path& folder, const std::set<fs::path>& before) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
  while (std::chrono::steady_clock::now() < deadline) {
    for (const fs::path& pdf : PdfsIn(folder)) {
      if (before.count(pdf) == 0 &&
          CommandOutput("pdfinfo '" + pdf.string() + "'").find("Pages:") != std::string::npos) {
        return pdf;
      }
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
  }
  return {};
}

// The test command sets up a PDF print queue as the default printer and
// names the folder its PDFs land in; without one there is nothing to print
// on, and the test says so. The queue turns the job into PostScript and
// back, which leaves its text in glyph-only fonts that no tool reads back
// as letters, so here the pages are counted; their lines are read back from
// the PDF export, whose pages have the painted pages' words in their places.
TEST(DefaultPrinterTest, TheCompleteRunsReportAndPlotComeOutOfTheDefaultPrinter) {
  const char* output = std::getenv("QUENZO_PRINT_QUEUE_OUTPUT");
  if (output == nullptr || *output == '\0') {
    GTEST_SKIP() << "no print queue set up: scripts/dev test makes one with cups when it runs "
                    "as root or with sudo";
  }
  WidgetApplication();
  model::Session session;
  toolkit::HeadlessDesktop desktop;
  testing::FillCompleteRun(session, desktop);
  actions::SelectTab(session, desktop, model::Panel::kComputeConductivity);
  actions::ClickComputeK(session, desktop);
  QtPrinter printer;
  desktop.SetPrinter(&printer);

  std::set<fs::path> before = PdfsIn(output);
  EXPECT_EQ(actions::ClickPrtResults({}, session, desktop), actions::ActionResult{});
  const fs::path report = NextPdf(output, before);
  ASSERT_FALSE(report.empty()) << "the queue wrote no PDF of the report";
  EXPECT_EQ(PdfPageCount(report.string()), 2);

  before = PdfsIn(output);
  EXPECT_EQ(actions::ClickPrtPlot(session, desktop), actions::ActionResult{});
  const fs::path plot = NextPdf(output, before);
  ASSERT_FALSE(plot.empty()) << "the queue wrote no PDF of the plot";
  EXPECT_EQ(PdfPageCount(plot.string()), 1);
  EXPECT_TRUE(desktop.Messages().empty());
}

// Whether or not a print system runs here, a queue it does not have takes
// no job, and that is the printer fault.
TEST(DefaultPrinterTest, AQueueThatIsNotThereIsThePrinterFault) {
  try {
    SendToPrintQueue("QuenzoNoSuchQueue", "%PDF-1.4\n");
    ADD_FAILURE() << "no fault raised";
  } catch (const model::Fault& fault) {
    EXPECT_EQ(fault.code(), model::FaultCode::kPrinterError);
  }
}

}  // namespace
}  // namespace quenzo::ui
