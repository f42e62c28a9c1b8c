/*
 * Exercises the menu actions New, Open, Save, Exit and About, and the choice of a list entry,
 * without a real window. The tests script the answers and file names the headless desktop will
 * give, run an action on the session, and then compare the ActionResult with the boxes shown, the
 * session and the files on disk. An ending is completed, cancelled or stopped; a completed one may
 * still carry a warning. A scripted answer or name must be set before the action that asks for it.
 */
#include "actions/menu_commands.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "actions/select_choice.h"
#include "files/temporary_folder.h"
#include "model/outcome.h"
#include "model/session.h"
#include "support/complete_run.h"
#include "toolkit/headless_desktop.h"

namespace quenzo::actions {
namespace {

using files::testing::ReadBytes;
using files::testing::TemporaryFolder;
using files::testing::WriteBytes;
using model::TextKey;

const ActionResult kCancelled{Ending::kCancelled};
const std::string kExample = QUENZO_EXAMPLES_DIR "/complete_run.qz2";

class MenuCommandsTest : public ::testing::Test {
 protected:
  // Site name and consultant get values of their own so a test can tell whether the project was
  // kept, replaced or reset. Messages are cleared last, so the counts in the tests start from
  // zero.
  void SetUp() override {
    testing::FillCompleteRun(session_, desktop_);
    session_.record.Text(TextKey::SITENAME) = "current project";
    session_.record.Text(TextKey::CFNAME) = "the consultant";
    desktop_.ClearMessages();
  }

  TemporaryFolder folder_;
  model::Session session_;
  toolkit::HeadlessDesktop desktop_;
};

TEST_F(MenuCommandsTest, NewAsksAndOnlyYesResetsKeepingTheConsultant) {
  desktop_.ScriptAnswer(toolkit::Answer::kNo);
  EXPECT_EQ(ClickNew(session_, desktop_), kCancelled);
  EXPECT_EQ(session_.record.Text(TextKey::SITENAME), "current project");
  ASSERT_EQ(desktop_.Messages().size(), 1u);
  EXPECT_EQ(desktop_.Messages()[0].text,
            "New Project will clear existing data. Make sure you have saved current information "
            "to a file before proceeding.\r\n Do you want to proceed with New Project?");
  EXPECT_EQ(desktop_.Messages()[0].buttons, toolkit::Buttons::kYesNo);

  desktop_.ScriptAnswer(toolkit::Answer::kYes);
  EXPECT_EQ(ClickNew(session_, desktop_), ActionResult{});
  EXPECT_EQ(session_.record.Text(TextKey::SITENAME), "");
  EXPECT_EQ(session_.record.Text(TextKey::CFNAME), "the consultant");
}

TEST_F(MenuCommandsTest, OpenEndsByWhatTheFileTurnedOutToBe) {
  WriteBytes(folder_.File("notes.txt"), "just some notes\r\n");
  // A list index the list does not have: the record is abandoned, the rest
  // of the file is read.
  std::string damaged = ReadBytes(kExample);
  const std::string units = "\"RECDATA\",\"TIMEUNITS\",\"min\",1";
  // Index 1 becomes 9 while the text "min" stays, so it is the index that the reader objects to.
  damaged.replace(damaged.find(units), units.size(), "\"RECDATA\",\"TIMEUNITS\",\"min\",9");
  WriteBytes(folder_.File("damaged.qz2"), damaged);

  struct Case {
    std::string chosen;
    ActionResult result;
    std::string site_name;  // after the action
  };
  // A blank name, a missing file and a file that is no input file all leave the project alone. The
  // damaged file is the odd one: it completes with a warning and its site name is loaded, since
  // reading goes on after the bad record.
  const std::vector<Case> cases = {
      {"", kCancelled, "current project"},
      {"  " + kExample + " ", ActionResult{}, "Example Service Station"},
      {folder_.File("missing.qz2"),
       {Ending::kStopped, model::kError, "53 File not found"},
       "current project"},
      {folder_.File("notes.txt"),
       {Ending::kStopped, model::kError,
        "The file selected does not appear to be a QUENZO input file."},
       "current project"},
      {folder_.File("damaged.qz2"),
       {Ending::kCompleted, model::kWarning, "5 Invalid procedure call or argument"},
       "Example Service Station"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.chosen);
    // A case that opens a file replaces the project, so each round starts from the same one.
    testing::FillCompleteRun(session_, desktop_);
    session_.record.Text(TextKey::SITENAME) = "current project";
    desktop_.ClearMessages();
    desktop_.ScriptFileName(c.chosen);
    const ActionResult result = OpenProjectOrInputFile(session_, desktop_);
    EXPECT_EQ(result, c.result);
    EXPECT_EQ(session_.record.Text(TextKey::SITENAME), c.site_name);
    // The message of the ending is the one box shown.
    const std::vector<std::string> shown =
        result.message.empty() ? std::vector<std::string>{} : std::vector{result.message};
    EXPECT_EQ(desktop_.MessageTexts(), shown);
  }
}

TEST_F(MenuCommandsTest, SaveAsksForANameOnlyWhenThereIsNone) {
  // An empty name stands for the dialog being cancelled.
  desktop_.ScriptFileName("");
  EXPECT_EQ(ClickSave(session_, desktop_), kCancelled);
  EXPECT_EQ(session_.window_title, model::kWindowTitle);
  EXPECT_TRUE(folder_.Names().empty());

  const std::string path = folder_.File("project.qz2");
  desktop_.ScriptFileName(" " + path + "  ");
  EXPECT_EQ(ClickSave(session_, desktop_), ActionResult{});
  EXPECT_EQ(session_.project_file_path, path);
  EXPECT_EQ(session_.window_title, model::WindowTitleFor(path));

  session_.record.Text(TextKey::SITENAME) = "saved again";
  EXPECT_EQ(ClickSave(session_, desktop_), ActionResult{});
  // Two dialogs for three saves: the cancelled one and the one that took the name. The third save
  // found project_file_path set and wrote there.
  EXPECT_EQ(desktop_.DialogFilters(),
            (std::vector<std::string>(
                2, "Quenzo 2 (*.qz2)|*.qz2|in files (*.in)|*.in|All Files (*.*)|*.*")))
      << "the second save asks nothing";
  EXPECT_NE(ReadBytes(path).find("\"SITENAME\",\"saved again\""), std::string::npos);
  EXPECT_TRUE(desktop_.Messages().empty());
}

TEST_F(MenuCommandsTest, SaveEndsByTheQuestionAndTheWriting) {
  session_.record.Text(TextKey::SITENAME) = "Gdańsk";  // no such letter in the file's code page
  const std::string path = folder_.File("project.qz2");

  desktop_.ScriptAnswer(toolkit::Answer::kCancel);
  // Cancel at the question comes before any writing, so there is neither a file nor a project
  // path.
  EXPECT_EQ(SaveProjectFile(session_, desktop_, path), kCancelled);
  EXPECT_TRUE(session_.project_file_path.empty());
  EXPECT_TRUE(folder_.Names().empty());

  // No answer is scripted this time, and the desktop's own answer lets the save go on. It
  // completes, but with a warning, because a letter was lost.
  const ActionResult saved = SaveProjectFile(session_, desktop_, path);
  EXPECT_EQ(saved.ending, Ending::kCompleted);
  EXPECT_EQ(saved.flag, model::kWarning);
  EXPECT_EQ(saved.message, desktop_.Messages().back().text);
  // The letter is two bytes in UTF-8 but becomes a single question mark.
  EXPECT_NE(ReadBytes(path).find("\"SITENAME\",\"Gda?sk\""), std::string::npos);

  // Plain letters raise no question about the code page, so what stops this save is the folder
  // that does not exist.
  session_.record.Text(TextKey::SITENAME) = "plain";
  const ActionResult unwritable =
      SaveProjectFile(session_, desktop_, folder_.File("no-such-folder/project.qz2"));
  EXPECT_EQ(unwritable.ending, Ending::kStopped);
  EXPECT_EQ(unwritable.flag, model::kError);
  EXPECT_EQ(unwritable.message, desktop_.Messages().back().text);
  EXPECT_FALSE(desktop_.Waiting());
}

TEST_F(MenuCommandsTest, ExitAndTheCloseBoxMayEndOnlyOnOk) {
  desktop_.ScriptAnswer(toolkit::Answer::kCancel);
  EXPECT_EQ(ConfirmExit(desktop_), kCancelled);
  // The scripted Cancel was used up by the first call; this one gets the desktop's own answer,
  // which lets the exit go on.
  EXPECT_EQ(ConfirmExit(desktop_), ActionResult{});
  ASSERT_EQ(desktop_.Messages().size(), 2u);
  EXPECT_EQ(desktop_.Messages()[0].text, "Exit QUENZO? (Unsaved data will be lost.)");
  EXPECT_EQ(desktop_.Messages()[0].title, "Confirm Exit");
  EXPECT_EQ(desktop_.Messages()[0].buttons, toolkit::Buttons::kOkCancel);
}

TEST_F(MenuCommandsTest, AboutNamesTheProgramAndItsVersion) {
  EXPECT_EQ(ClickAbout(desktop_), ActionResult{});
  ASSERT_EQ(desktop_.Messages().size(), 1u);
  EXPECT_EQ(desktop_.Messages()[0].text, "Bouwer-Rice Slug Test Analysis\r\nVersion 3.0\r\n");
  EXPECT_EQ(desktop_.Messages()[0].title, "About");
}

TEST_F(MenuCommandsTest, AListSelectionTheListDoesNotHaveStopsAndChangesNothing) {
  session_.analysis.k_cm_per_s = 1e-3;
  session_.SetResults(model::ResultsState::kCurrent);
  EXPECT_EQ(SelectChoice(session_, desktop_, model::ChoiceKey::KLENGTHUNITS,
                         model::ListIndex(model::LengthUnit::kFeet)),
            ActionResult{});
  // 0.001 cm/s is 86.4 cm a day, and 86.4 / 30.48 gives 2.83 feet a day.
  EXPECT_EQ(session_.computed_k_label, "2.83");
  EXPECT_EQ(
      SelectChoice(session_, desktop_, model::ChoiceKey::KLENGTHUNITS, 4),
      (ActionResult{Ending::kStopped, model::kError, "5 Invalid procedure call or argument"}));
  // Index 4 is refused without changing the record, which still holds feet from the call before.
  EXPECT_EQ(session_.record.Choice(model::ChoiceKey::KLENGTHUNITS),
            model::ListIndex(model::LengthUnit::kFeet));
  EXPECT_EQ(desktop_.MessageTexts(), std::vector<std::string>{"5 Invalid procedure call or argument"});
}

}  // namespace
}  // namespace quenzo::actions
