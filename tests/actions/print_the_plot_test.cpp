/*
 * Checks that printing the plot and saving it as PDF draw a page with the same number of commands,
 * each on its own printer. The session holds a computed run, as the plot needs results. Without a
 * printer the action stops with the printer fault; after SetPrinter and SetPdfPrinters the same
 * desktop serves both buttons.
 */
#include "actions/print_the_plot.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "actions/click_compute_k.h"
#include "actions/print_save_results.h"
#include "actions/select_tab.h"
#include "model/session.h"
#include "support/complete_run.h"
#include "toolkit/headless_desktop.h"
#include "toolkit/recording_printer.h"

namespace quenzo::actions {
namespace {

class PrintThePlotTest : public ::testing::Test {
 protected:
  void SetUp() override {
    testing::FillCompleteRun(session_, desktop_);
    SelectTab(session_, desktop_, model::Panel::kComputeConductivity);
    ClickComputeK(session_, desktop_);
    ASSERT_TRUE(desktop_.Messages().empty());
  }

  model::Session session_;
  toolkit::HeadlessDesktop desktop_;
  toolkit::RecordingPrinter printer_{11520, 15120};
};

TEST_F(PrintThePlotTest, PrintAndSaveAsPdfDrawTheSamePageOnTheirPrinters) {
  EXPECT_EQ(ClickPrtPlot(session_, desktop_),
            (ActionResult{Ending::kStopped, model::kError, "482 Printer error"}));
  ASSERT_EQ(desktop_.Messages().size(), 1u);
  EXPECT_EQ(desktop_.Messages()[0].text, "482 Printer error");
  EXPECT_FALSE(desktop_.Waiting());
  desktop_.ClearMessages();

  desktop_.SetPrinter(&printer_);
  EXPECT_EQ(ClickPrtPlot(session_, desktop_), ActionResult{});
  EXPECT_TRUE(printer_.DocumentEnded());

  std::vector<std::string> paths;
  std::size_t pdf_commands = 0;
  struct Counting : toolkit::RecordingPrinter {
    explicit Counting(std::size_t& count) : RecordingPrinter(11520, 15120), count_(count) {}
    // The PDF printer is gone once the action returns, so its command count is taken on
    // destruction and written to a variable of the test, which outlives it.
    ~Counting() override { count_ = Pages().at(0).Commands().size(); }
    std::size_t& count_;
  };
  desktop_.SetPdfPrinters([&](const std::string& path) {
    paths.push_back(path);
    return std::make_unique<Counting>(pdf_commands);
  });
  desktop_.ScriptFileName(" /tmp/plot.pdf ");
  EXPECT_EQ(ClickSavePlotPdf(session_, desktop_), ActionResult{});
  // The one scripted name was used by the call before, so this dialog ends as cancelled and no
  // second path is recorded.
  EXPECT_EQ(ClickSavePlotPdf(session_, desktop_), ActionResult{Ending::kCancelled});
  EXPECT_EQ(paths, std::vector<std::string>{"/tmp/plot.pdf"});
  EXPECT_EQ(desktop_.DialogFilters().back(), kPdfFileFilter);
  EXPECT_EQ(pdf_commands, printer_.Pages().at(0).Commands().size());
  EXPECT_TRUE(desktop_.Messages().empty());
}

}  // namespace
}  // namespace quenzo::actions
