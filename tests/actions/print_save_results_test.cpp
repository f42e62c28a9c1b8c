#include "actions/print_save_results.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>

#include "actions/click_compute_k.h"
#include "actions/select_tab.h"
#include "files/temporary_folder.h"
#include "model/outcome.h"
#include "model/session.h"
#include "support/complete_run.h"
#include "toolkit/headless_desktop.h"

namespace quenzo::actions {
namespace {

using files::testing::ReadBytes;

class PrtResultsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    testing::FillCompleteRun(session_, desktop_);
    SelectTab(session_, desktop_, model::Panel::kComputeConductivity);
    ClickComputeK(session_, desktop_);
    ASSERT_TRUE(desktop_.Messages().empty());
  }

  files::testing::TemporaryFolder folder_;
  model::Session session_;
  toolkit::HeadlessDesktop desktop_;
};

TEST_F(PrtResultsTest, StartsOnSendToPrinterAndSavesOnlyWithSaveToFile) {
  PrtResults dialog;
  EXPECT_EQ(dialog.option, ResultsOption::kSendToPrinter);
  desktop_.ScriptFileName(folder_.File("never.res"));
  EXPECT_EQ(ClickPrtResults(dialog, session_, desktop_),
            (ActionResult{Ending::kStopped, 1, "482 Printer error"}));
  EXPECT_TRUE(desktop_.DialogFilters().empty());
  // No printer is set up: the printer fault, and the file is not written.
  ASSERT_EQ(desktop_.Messages().size(), 1u);
  EXPECT_EQ(desktop_.Messages()[0].text, "482 Printer error");
  EXPECT_TRUE(folder_.Names().empty());

  dialog.option = ResultsOption::kSaveToFile;
  EXPECT_EQ(ClickPrtResults(dialog, session_, desktop_), ActionResult{});
  ASSERT_EQ(desktop_.DialogFilters().size(), 1u);
  EXPECT_EQ(desktop_.DialogFilters()[0],
            "Quenzo 2 (*.res)|*.res|out files (*.out)|*.out|All Files (*.*)|*.*");
  EXPECT_EQ(ReadBytes(folder_.File("never.res")),
            ReadBytes(QUENZO_FIXTURE_DIR "/complete_run.res"));
  EXPECT_FALSE(desktop_.Waiting());
}

TEST_F(PrtResultsTest, ChosenNameIsTrimmedAndCancellingWritesNothing) {
  const PrtResults dialog{.option = ResultsOption::kSaveToFile};
  desktop_.ScriptFileName("  " + folder_.File("trimmed.res") + " ");
  EXPECT_EQ(ClickPrtResults(dialog, session_, desktop_), ActionResult{});
  EXPECT_EQ(folder_.Names(), std::set<std::string>{"trimmed.res"});

  std::filesystem::remove(folder_.File("trimmed.res"));
  desktop_.ScriptFileName("   ");
  const ActionResult cancelled{Ending::kCancelled};
  EXPECT_EQ(ClickPrtResults(dialog, session_, desktop_), cancelled);  // a blank name
  EXPECT_EQ(ClickPrtResults(dialog, session_, desktop_), cancelled);  // cancelled
  EXPECT_EQ(desktop_.DialogFilters().size(), 3u);
  EXPECT_TRUE(folder_.Names().empty());
  EXPECT_TRUE(desktop_.Messages().empty());
}

TEST_F(PrtResultsTest, AFileThatCannotBeWrittenStopsWithTheFault) {
  desktop_.SetWaitCursor(true);
  const ActionResult saved =
      SaveResultsFile(session_, desktop_, folder_.File("no-such-folder/run.res"));
  EXPECT_EQ(saved.ending, Ending::kStopped);
  EXPECT_EQ(saved.flag, model::kError);
  ASSERT_EQ(desktop_.Messages().size(), 1u);
  EXPECT_EQ(desktop_.Messages()[0].text, saved.message);
  EXPECT_FALSE(desktop_.Waiting());
  EXPECT_TRUE(folder_.Names().empty());
}

}  // namespace
}  // namespace quenzo::actions
