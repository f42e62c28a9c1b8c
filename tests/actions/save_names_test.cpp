/*
 * Checks how the name picked in a save dialog turns into the name that gets written. The table
 * test drives ChooseSaveName alone on a scripted desktop; the fixture tests go through the menu
 * and print commands with a filled session and look at the temporary folder, the paths handed to
 * the PDF printers and the session's project path. A dialog answer has to be scripted before the
 * click that uses it, and a click that opens a dialog with none scripted comes back as cancelled.
 */
#include "actions/save_file_name.h"

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "actions/click_compute_k.h"
#include "actions/menu_commands.h"
#include "actions/print_save_results.h"
#include "actions/print_the_plot.h"
#include "actions/select_tab.h"
#include "files/project_file_format.h"
#include "files/temporary_folder.h"
#include "model/session.h"
#include "support/complete_run.h"
#include "toolkit/headless_desktop.h"
#include "toolkit/recording_printer.h"

namespace quenzo::actions {
namespace {

using files::testing::ReadBytes;
using files::testing::TemporaryFolder;
using files::testing::WriteBytes;

TEST(SaveNamesTest, ANameWithoutExtensionGetsTheSelectedFiltersOne) {
  struct Case {
    std::string_view filter;
    std::string chosen;
    // Zero-based entry of the filter. With the project filter 0 adds .qz2, 1 adds .in and 2 adds
    // nothing; 7 is past the end and adds nothing either.
    int entry;
    std::string name;
  };
  const std::string_view project = files::kProjectFileFilter;
  const std::vector<Case> cases = {
      {project, "/d/well 7", 0, "/d/well 7.qz2"},
      {project, "/d/well 7", 1, "/d/well 7.in"},
      {project, "/d/well 7", 2, "/d/well 7"},  // All Files
      {project, "/d/well 7.txt", 0, "/d/well 7.txt"},
      {project, "/d/well.7", 0, "/d/well.7"},
      {project, "/d/v1.2/well", 0, "/d/v1.2/well.qz2"},  // a dot in a folder is not the name's
      {project, "/d/.quenzo", 0, "/d/.quenzo.qz2"},      // nor is a leading one
      {project, "  /d/well  ", 0, "/d/well.qz2"},
      {project, "", 0, ""},  // cancelled
      {project, "/d/well", 7, "/d/well"},  // no such entry
      {kPdfFileFilter, "/d/plot", 0, "/d/plot.pdf"},
      {kPdfFileFilter, "/d/plot", 1, "/d/plot"},
  };
  for (const Case& test : cases) {
    // The entry is part of the trace because "/d/well 7" occurs three times and differs in nothing
    // else.
    SCOPED_TRACE(test.chosen + " entry " + std::to_string(test.entry));
    // A new desktop for each case, so no scripted name carries over to the next one.
    toolkit::HeadlessDesktop desktop;
    desktop.ScriptFileName(test.chosen, test.entry);
    EXPECT_EQ(ChooseSaveName(desktop, test.filter), test.name);
  }
}

class SaveCommandsTest : public ::testing::Test {
 protected:
  void SetUp() override { testing::FillCompleteRun(session_, desktop_); }

  // New for each test, as the fixture is; the comparison of the folder's whole listing relies on
  // its starting empty.
  TemporaryFolder folder_;
  model::Session session_;
  toolkit::HeadlessDesktop desktop_;
};

TEST_F(SaveCommandsTest, SaveAsAddsTheProjectExtensionAndTheResultsFileKeepsItsName) {
  desktop_.ScriptFileName(folder_.File("well 7"));
  EXPECT_EQ(ClickSaveAs(session_, desktop_), ActionResult{});
  EXPECT_EQ(session_.project_file_path, folder_.File("well 7.qz2"));

  SelectTab(session_, desktop_, model::Panel::kComputeConductivity);
  // K is computed before the results are saved, so there is a current run to write.
  ClickComputeK(session_, desktop_);
  PrtResults dialog;
  dialog.option = ResultsOption::kSaveToFile;
  desktop_.ScriptFileName(folder_.File("results"));
  EXPECT_EQ(ClickPrtResults(dialog, session_, desktop_), ActionResult{});
  // Comparing all names also catches a stray "well 7" or "results.txt" beside the two expected
  // files.
  EXPECT_EQ(folder_.Names(), (std::set<std::string>{"well 7.qz2", "results"}));
}

TEST_F(SaveCommandsTest, BothSavesToPdfAddTheirExtension) {
  SelectTab(session_, desktop_, model::Panel::kComputeConductivity);
  ClickComputeK(session_, desktop_);
  std::vector<std::string> pdfs;
  // The lambda holds pdfs by reference, so the desktop may call it only while this test body runs.
  desktop_.SetPdfPrinters([&](const std::string& path) {
    pdfs.push_back(path);
    return std::make_unique<toolkit::RecordingPrinter>(11520, 15120);
  });
  PrtResults dialog;
  dialog.option = ResultsOption::kSaveToPdf;
  desktop_.ScriptFileName(folder_.File("report"));
  ClickPrtResults(dialog, session_, desktop_);
  desktop_.ScriptFileName(folder_.File("plot"));
  ClickSavePlotPdf(session_, desktop_);
  // The order matters: the report was clicked first, then the plot.
  EXPECT_EQ(pdfs, (std::vector<std::string>{folder_.File("report.pdf"), folder_.File("plot.pdf")}));
}

// Save after opening an older input file asks for a project file's name,
// proposing one beside it, and never writes over the older file.
TEST_F(SaveCommandsTest, SaveAfterAnOlderInputFileIsSaveAsProposingAProjectFileBesideIt) {
  const std::string older = folder_.File("slug test.in");
  // Kept as the reference that the older file is compared with after each save below.
  const std::string bytes = ReadBytes(QUENZO_EXAMPLES_DIR "/older_input.in");
  WriteBytes(older, bytes);
  ASSERT_EQ(OpenFile(session_, desktop_, older).ending, Ending::kCompleted);
  ASSERT_EQ(session_.project_file_path, older);

  // No name is scripted, so the dialog ends as cancelled; Save opened one at all because the
  // session's path still names the older input file.
  EXPECT_EQ(ClickSave(session_, desktop_), ActionResult{Ending::kCancelled});
  EXPECT_EQ(desktop_.ProposedNames(), std::vector<std::string>{folder_.File("slug test.qz2")});
  EXPECT_EQ(desktop_.DialogFilters().back(), files::kProjectFileFilter);
  EXPECT_EQ(ReadBytes(older), bytes) << "a cancelled dialog writes nothing";
  EXPECT_EQ(session_.project_file_path, older);

  desktop_.ScriptFileName(folder_.File("slug test.qz2"));
  EXPECT_EQ(ClickSave(session_, desktop_), ActionResult{});
  EXPECT_EQ(ReadBytes(older), bytes);
  EXPECT_EQ(session_.project_file_path, folder_.File("slug test.qz2"));
  // From then on Save writes the project file at once.
  EXPECT_EQ(ClickSave(session_, desktop_), ActionResult{});
  // Two dialogs so far, one cancelled and one answered; the Save just above opened none.
  EXPECT_EQ(desktop_.ProposedNames().size(), 2u);

  // Named by the user, the older file itself may be replaced.
  ASSERT_EQ(OpenFile(session_, desktop_, older).ending, Ending::kCompleted);
  desktop_.ScriptFileName(older);
  EXPECT_EQ(ClickSaveAs(session_, desktop_), ActionResult{});
  EXPECT_NE(ReadBytes(older), bytes);
  EXPECT_EQ(ClickSave(session_, desktop_), ActionResult{});
  const std::string beside = folder_.File("slug test.qz2");
  // Three dialogs in all: the cancelled Save, the answered Save and Save As. The last Save added
  // none although its path ends in .in, so once the user has saved under that name Save treats it
  // as the project's own file.
  EXPECT_EQ(desktop_.ProposedNames(), (std::vector<std::string>{beside, beside, ""}));
}

}  // namespace
}  // namespace quenzo::actions
