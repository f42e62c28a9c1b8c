/*
 * Exercises what a save does when it cannot simply write the record: characters outside the file's
 * code page, a missing folder, a read-only target and a full disk. Tests change a freshly reset
 * session, script an answer where a question is expected, save, and then check the messages, the
 * bytes on disk, the folder's contents and the session's path and title. Answers must be queued
 * before the save that asks for them. Other tests cover texts and record counts that take the
 * writer through its different formatting routes, checking that content and order hold.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "actions/menu_commands.h"
#include "files/project_file_writer.h"
#include "files/temporary_folder.h"
#include "model/reset_project.h"
#include "model/session.h"
#include "support/shown_boxes.h"
#include "toolkit/headless_desktop.h"

namespace quenzo::files {
namespace {

using model::TextKey;
using testing::ReadBytes;
using testing::TemporaryFolder;
using testing::WriteBytes;

// GoogleTest builds a new fixture object for each test, so every test begins with an empty message
// list, a folder of its own and a session just reset. Messages do add up within one test, which is
// why counts after a second save include the first one's.
class ProjectFileSaveTest : public ::testing::Test {
 protected:
  void SetUp() override { quenzo::testing::Shown(desktop_, model::ResetProject(session_)); }

  toolkit::HeadlessDesktop desktop_;
  model::Session session_;
  TemporaryFolder folder_;
};

TEST_F(ProjectFileSaveTest, AsksBeforeSavingCharactersTheFileCannotHold) {
  session_.record.Text(TextKey::SITENAME) = "Site \u65E5\u672C";
  session_.record.Text(TextKey::TITLE1) = "\u2713 checked";
  session_.record.readings.SetCell(4, 2, "1\u00B72");  // middle dot is in the code page
  session_.record.readings.SetCell(7, 1, "\u221A2");
  const std::string path = folder_.File("p.qz2");
  // Existing content makes it visible whether Cancel touched the target.
  WriteBytes(path, "previous");
  desktop_.ScriptAnswer(toolkit::Answer::kCancel);

  quenzo::testing::SavedAsking(desktop_, session_, path);

  ASSERT_EQ(desktop_.Messages().size(), 1u);
  const toolkit::ShownMessage& question = desktop_.Messages()[0];
  EXPECT_EQ(question.buttons, toolkit::Buttons::kOkCancel);
  // Fields are named in the order the file holds them, not the order they were set: TITLE1 was
  // filled before the readings yet comes last. Row 4 is missing from the list because its middle
  // dot can be saved.
  EXPECT_EQ(question.text,
            "These fields hold characters that cannot be saved in a project file:\r\n"
            "SITENAME, time in row 7, TITLE1\r\n"
            "Choose OK to save each of these characters as ?, or Cancel to save nothing.");
  EXPECT_EQ(ReadBytes(path), "previous");
  // Cancel leaves the session as if no save had been tried: no path is taken over and the title
  // stays at its default.
  EXPECT_EQ(session_.project_file_path, "");
  EXPECT_EQ(session_.window_title, model::kWindowTitle);
  EXPECT_EQ(folder_.Names(), std::set<std::string>{"p.qz2"});

  desktop_.ScriptAnswer(toolkit::Answer::kOk);
  quenzo::testing::SavedAsking(desktop_, session_, path);
  const std::string bytes = ReadBytes(path);
  EXPECT_NE(bytes.find("\"SITEID\",\"SITENAME\",\"Site ??\"\r\n"), std::string::npos);
  EXPECT_NE(bytes.find("\"PLOTINFO\",\"TITLE1\",\"? checked\"\r\n"), std::string::npos);
  // The literal is split after \xB7 because a hex escape takes in every hex digit that follows, so
  // the 2 would otherwise become part of it.
  EXPECT_NE(bytes.find("\"RECDATA\",\"DATAPOINT\",\"\",\"1\xB7" "2\"\r\n"), std::string::npos);
  EXPECT_NE(bytes.find("\"RECDATA\",\"DATAPOINT\",\"?2\",\"\"\r\n"), std::string::npos);
  EXPECT_EQ(session_.project_file_path, path);
  // The record itself keeps what the user typed.
  EXPECT_EQ(session_.record.Text(TextKey::SITENAME), "Site \u65E5\u672C");
}

// Saving trims blanks only; a tab is part of the value.
TEST_F(ProjectFileSaveTest, ATabAtEitherEndOfAValueIsSaved) {
  // The outer blanks go and trimming stops at the tabs, so the blank before the first tab is lost
  // and both tabs stay.
  session_.record.Text(TextKey::SITENAME) = " \tAcme\t ";
  session_.record.readings.SetCell(1, 1, "1.5\t");
  const std::string path = folder_.File("p.qz2");
  quenzo::testing::SavedAsking(desktop_, session_, path);
  const std::string bytes = ReadBytes(path);
  EXPECT_NE(bytes.find("\"SITEID\",\"SITENAME\",\"\tAcme\t\"\r\n"), std::string::npos);
  EXPECT_NE(bytes.find("\"RECDATA\",\"DATAPOINT\",\"1.5\t\",\"\"\r\n"), std::string::npos);
}

TEST_F(ProjectFileSaveTest, TheQuestionNamesTenFieldsAndCountsTheRest) {
  for (int row = 1; row <= 12; ++row) session_.record.readings.SetCell(row, 1, "\u2713");
  desktop_.ScriptAnswer(toolkit::Answer::kCancel);
  quenzo::testing::SavedAsking(desktop_, session_, folder_.File("p.qz2"));
  ASSERT_EQ(desktop_.Messages().size(), 1u);
  // Twelve rows are affected and ten are named, which leaves "2 more" to be counted.
  EXPECT_NE(desktop_.Messages()[0].text.find("time in row 10 and 2 more\r\n"), std::string::npos);
  // After Cancel with no earlier file, none may have been created.
  EXPECT_TRUE(folder_.Names().empty());
}

// A text of plain ASCII is copied a word at a time, any other byte by byte:
// a quote or an accent at either end or in the middle of a text of any
// length up to two words and more must come out the same.
TEST_F(ProjectFileSaveTest, AQuoteOrAnAccentAnywhereInATextOfAnyLengthIsSaved) {
  // Seventeen characters, one more than two words of eight bytes, so the longest text runs past
  // the second word.
  const std::string plain = "0123456789abcdefg";
  struct Special {
    std::string typed;
    std::string saved;
  };
  // The plain "5" is the control case. A quote is doubled in the file, and the accented letter
  // shrinks from two UTF-8 bytes to one, so saved texts can be longer or shorter than the typed
  // ones.
  const std::vector<Special> specials{{"5", "5"}, {"\"", "\"\""}, {"\u00E9", "\xE9"}};
  std::string expected;
  int row = 0;
  for (std::size_t length = 1; length <= plain.size(); ++length) {
    // First, middle and last place. For a length of 1 all three are place 0, which merely repeats
    // the row. In total 17 lengths, 3 places and 3 specials give 153 rows.
    for (const std::size_t at : {std::size_t{0}, length / 2, length - 1}) {
      for (const Special& special : specials) {
        std::string typed = plain.substr(0, length);
        std::string saved = typed;
        typed.replace(at, 1, special.typed);
        saved.replace(at, 1, special.saved);
        // The row count includes row 0, so writing row n needs SetRows(n + 1). Here row has not
        // been advanced yet, which makes that row + 2; the increment happens in the next
        // statement.
        session_.record.readings.SetRows(row + 2);
        session_.record.readings.SetCell(++row, 2, typed);
        expected += "\"RECDATA\",\"DATAPOINT\",\"\",\"" + saved + "\"\r\n";
      }
    }
  }
  const std::string path = folder_.File("p.qz2");
  quenzo::testing::SavedAsking(desktop_, session_, path);
  EXPECT_TRUE(desktop_.Messages().empty());
  // Searching for all the lines as one string checks their order, and that nothing comes between
  // them, as well as each text.
  EXPECT_NE(ReadBytes(path).find(expected), std::string::npos);
}

// Thousands of readings and ignored points are formatted in parts: the
// file holds them in their order, a part with no reading in it included,
// and the question names the fields in that order too.
TEST_F(ProjectFileSaveTest, ManyReadingsAndIgnoredPointsAreSavedAndNamedInTheirOrder) {
  constexpr int kRows = 10000;
  model::ProjectRecord& record = session_.record;
  record.readings.SetRows(kRows + 1);
  std::vector<std::pair<std::string, std::string>> expected_rows;
  for (int row = 1; row <= kRows; ++row) {
    // Leaves 4097 rows blank in the middle. The unsavable characters sit in the first and last
    // rows and on both edges of this gap, at 4095 and 8193.
    if (row >= 4096 && row <= 8192) continue;
    std::string time = std::to_string(row);
    std::string level = std::to_string(2 * row) + ".5";
    if (row == 1 || row == 8193) time = "\u2713" + time;
    if (row == 4095 || row == kRows) level += "\u2713";
    record.readings.SetCell(row, model::kReadingTimeColumn, time);
    record.readings.SetCell(row, model::kReadingLevelColumn, level);
    // The check mark takes three bytes in UTF-8, so three are cut and a single ? put in their
    // place: row 1 expects "?1" as its time, and row 4095 expects "8190.5?" as its level.
    expected_rows.emplace_back(row == 1 || row == 8193 ? "?" + time.substr(3) : time,
                               row == 4095 || row == kRows ? level.substr(0, level.size() - 3) + "?"
                                                           : level);
  }
  std::vector<std::string> expected_keys;
  for (int entry = 1; entry <= 5000; ++entry) {
    const bool unmappable = entry == 1 || entry == 4097;
    // The micro sign can be saved and the check mark cannot, so the first entry goes in as the two
    // signs and 1 and comes back as the micro sign, ? and 1.
    record.ignore_list.push_back((unmappable ? "\u00B5\u2713" : "") + std::to_string(entry));
    expected_keys.push_back((unmappable ? "\xC2\xB5?" : "") + std::to_string(entry));
  }
  const std::string path = folder_.File("p.qz2");
  desktop_.ScriptAnswer(toolkit::Answer::kOk);

  quenzo::testing::SavedAsking(desktop_, session_, path);

  ASSERT_EQ(desktop_.Messages().size(), 1u);
  EXPECT_EQ(desktop_.Messages()[0].text,
            "These fields hold characters that cannot be saved in a project file:\r\n"
            "time in row 1, water level in row 4095, time in row 8193, water level in row 10000, "
            "ignored point 1, ignored point 4097\r\n"
            "Choose OK to save each of these characters as ?, or Cancel to save nothing.");
  model::Session opened;
  desktop_.ScriptFileName(path);
  actions::OpenProjectOrInputFile(opened, desktop_);
  // Still the one question from the save, so opening the file added no message.
  ASSERT_EQ(desktop_.Messages().size(), 1u);
  std::vector<std::pair<std::string, std::string>> rows;
  // The gap closes on opening: what was typed in row 8193 is now in row 4096. That leaves 10000 -
  // 4097 = 5903 readings, and 25 spare rows bring the grid to 5928.
  for (int row = 1; row <= static_cast<int>(expected_rows.size()); ++row) {
    rows.emplace_back(opened.record.TimeText(row), opened.record.LevelText(row));
  }
  EXPECT_EQ(rows, expected_rows);
  EXPECT_EQ(opened.record.ReadingRows(), static_cast<int>(expected_rows.size()) + 25);
  EXPECT_EQ(opened.record.ignore_list, expected_keys);
}

TEST_F(ProjectFileSaveTest, AFileThatCannotBeWrittenIsReportedAndTheTitleStillShowsThePath) {
  const std::string path = folder_.File("no such folder/p.qz2");
  quenzo::testing::SavedAsking(desktop_, session_, path);
  ASSERT_EQ(desktop_.Messages().size(), 1u);
  EXPECT_EQ(desktop_.Messages()[0].text, "53 File not found");
  // Unlike Cancel, a failed write leaves the new path and title in the session.
  EXPECT_EQ(session_.project_file_path, path);
  EXPECT_EQ(session_.window_title, "Quenzo: Bouwer-Rice Slug Test Analysis/ " + path);
  EXPECT_FALSE(desktop_.Waiting());
  EXPECT_TRUE(folder_.Names().empty());
}

// Writing into a read-only file would be refused; so is replacing it.
TEST_F(ProjectFileSaveTest, ASaveOverAReadOnlyFileIsRefusedAndLeavesIt) {
  const std::string path = folder_.File("p.qz2");
  WriteBytes(path, "previous");
  // std::filesystem::permissions replaces the whole mode by default, so naming the read bits alone
  // removes the write bits. On POSIX systems a rename over a file depends on the folder's rights,
  // not the file's, so replacing it would not be refused by itself.
  std::filesystem::permissions(path, std::filesystem::perms::owner_read |
                                         std::filesystem::perms::group_read);
  quenzo::testing::SavedAsking(desktop_, session_, path);
  ASSERT_EQ(desktop_.Messages().size(), 1u);
  EXPECT_EQ(desktop_.Messages()[0].text, "70 Permission denied");
  EXPECT_EQ(ReadBytes(path), "previous");
  EXPECT_EQ(folder_.Names(), std::set<std::string>{"p.qz2"});
}

// A save onto a full file system: a small tmpfs, which only root may mount.
TEST_F(ProjectFileSaveTest, ADiskFullSaveKeepsThePreviousProjectFileIntact) {
  const testing::SmallFileSystem small(folder_.path(), "48k");
  if (!small.mounted()) GTEST_SKIP() << "cannot mount a small tmpfs here";
  const std::string path = folder_.File("p.qz2");
  // This first save must fit on the small file system, because its bytes are the reference for the
  // comparison after the failed one.
  session_.record.Text(TextKey::SITENAME) = "first version";
  quenzo::testing::SavedAsking(desktop_, session_, path);
  const std::string previous = ReadBytes(path);
  ASSERT_NE(previous.find("first version"), std::string::npos);

  // Each of these readings takes 33 bytes in the file, so 20000 of them need about 660000 bytes,
  // far beyond the 48k available.
  session_.record.readings.SetRows(20001);
  for (int row = 1; row <= 20000; ++row) session_.record.readings.SetCell(row, 1, "12.5");
  quenzo::testing::SavedAsking(desktop_, session_, path);

  std::vector<std::string> shown;
  for (const toolkit::ShownMessage& message : desktop_.Messages()) shown.push_back(message.text);
  // Comparing the whole list, rather than its first entry, also rules out a second message.
  EXPECT_EQ(shown, std::vector<std::string>{"61 Disk full"});
  EXPECT_EQ(ReadBytes(path), previous);
  EXPECT_EQ(folder_.Names(), std::set<std::string>{"p.qz2"});
  EXPECT_FALSE(desktop_.Waiting());
}

}  // namespace
}  // namespace quenzo::files
