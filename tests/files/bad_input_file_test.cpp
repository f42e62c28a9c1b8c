/*
 * Opens damaged project and input files through the menu command and checks that each ends in an
 * expected message or in none, with the readable records kept. The fixture writes the given bytes
 * to a file, opens it on a headless desktop and returns the texts shown; the session stays behind
 * for the test to look at until the next open. The inputs are a project file cut at each length,
 * random tokens and bytes, very long lines, and a reading count far beyond the data.
 */
#include <gtest/gtest.h>

#include <array>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "actions/menu_commands.h"
#include "files/temporary_folder.h"
#include "model/session.h"
#include "toolkit/headless_desktop.h"

namespace quenzo::files {
namespace {

using model::TextKey;

const std::string kNotRecognised = "The file selected does not appear to be a QUENZO input file.";
const std::string kPastEnd = "62 Input past end of file";

// Every message a damaged file may bring: not recognised, or the fault of a
// record that failed.
const std::set<std::string> kAllowedMessages{kNotRecognised, kPastEnd, "13 Type mismatch",
                                             "5 Invalid procedure call or argument",
                                             "6 Overflow"};

class BadInputFileTest : public ::testing::Test {
 protected:
  std::vector<std::string> Open(const std::string& bytes) {
    testing::WriteBytes(path_, bytes);
    // The desktop and the session outlive a call, and one test opens hundreds of files: without
    // both resets, messages and records of an earlier file would count for this one.
    desktop_.ClearMessages();
    session_ = model::Session();
    desktop_.ScriptFileName(path_);
    actions::OpenProjectOrInputFile(session_, desktop_);
    std::vector<std::string> shown;
    for (const toolkit::ShownMessage& message : desktop_.Messages()) shown.push_back(message.text);
    return shown;
  }

  // Rows count from 1, and a row with only a time or only a level is filled too.
  int FilledReadings() const {
    int filled = 0;
    for (int row = 1; row <= session_.record.ReadingRows(); ++row) {
      if (!session_.record.TimeText(row).empty() || !session_.record.LevelText(row).empty()) {
        ++filled;
      }
    }
    return filled;
  }

  // Must stand before path_, whose initializer uses it: members are initialized in the order they
  // are declared.
  testing::TemporaryFolder folder_;
  const std::string path_ = folder_.File("bad.qz2");
  toolkit::HeadlessDesktop desktop_;
  model::Session session_;
};

int CountOf(const std::string& text, const std::string& part) {
  int count = 0;
  for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) {
    ++count;
  }
  return count;
}

// Cut anywhere, the file gives at most one message and keeps every record
// that it still holds whole.
TEST_F(BadInputFileTest, AProjectFileCutAtEveryByte) {
  const std::string whole = testing::ReadBytes(QUENZO_FIXTURE_DIR "/files/every_field.qz2");
  // The file holds the accented letters as single Latin-1 bytes, E9 and FC; the check below
  // expects the text converted from them.
  const std::string site_line = "\"SITEID\",\"SITENAME\",\"Caf\xE9 Z\xFCrich, Main Street\"\r\n";
  const std::size_t site_end = whole.find(site_line) + site_line.size();
  // Goes up to and including the full size, so the undamaged file is tried as well.
  for (std::size_t size = 0; size <= whole.size(); ++size) {
    SCOPED_TRACE("cut after " + std::to_string(size) + " bytes");
    const std::string prefix = whole.substr(0, size);
    const std::vector<std::string> shown = Open(prefix);
    ASSERT_LE(shown.size(), 1u);
    // "QUENZO PROJECT FILE" has 19 characters, 20 with the opening quote; the closing quote is not
    // needed to recognise the file.
    if (size < 20) {
      EXPECT_EQ(shown, std::vector<std::string>{kNotRecognised});
      continue;
    }
    if (!shown.empty()) {
      EXPECT_EQ(shown[0], kPastEnd);
    }
    if (size >= site_end) {
      EXPECT_EQ(session_.record.Text(TextKey::SITENAME), "Café Zürich, Main Street");
    }
    // Without a line end rfind gives npos, and npos + 1 wraps to 0, so the result is empty and no
    // reading is demanded.
    const std::string whole_lines = prefix.substr(0, prefix.rfind('\n') + 1);
    // A lower bound only, because the record that the cut goes through may fill a row or not.
    EXPECT_GE(FilledReadings(), CountOf(whole_lines, "DATAPOINT"));
    EXPECT_LE(FilledReadings(), 5);
  }
}

// Token soup from the file's own vocabulary reaches deep into the record
// readers; plain random bytes test the decision.
TEST_F(BadInputFileTest, RandomFilesNeverCrashOrHang) {
  // A fixed seed, and plain remainders instead of a library distribution, give the same files on
  // each run and platform. The generator runs on from trial to trial, so a failing one is repeated
  // only by starting from the first.
  std::mt19937 random(20240614);
  const std::array<std::string, 24> vocabulary{
      "\"", ",", "\r\n", "\r", "\n", " ", "\"SITEID\"", "\"WELLGEO\"", "\"RECDATA\"",
      "\"LSWEIGHT\"", "\"PLOTINFO\"", "\"WELLID\"", "\"DATAPOINT\"", "\"VERMEASUNITS\"",
      "\"PICSELECT\"", "\"TIMEUNITS\"", "\"KTIMEUNITS\"", "\"H\"", "\"SITENAME\"", "7", "-1",
      "1e999", "\xFF\x00\x81", "\"\""};
  const std::string magic = "\"QUENZO PROJECT FILE\"\r\n";
  const std::string legacy = "t\r\nc\r\nj\r\nw\r\n H Le Lw\r\n";
  for (int trial = 0; trial < 600; ++trial) {
    std::string bytes;
    const int length = static_cast<int>(random() % 400);
    // By remainder: 0 puts tokens after the project file's first line, 1 after an input file's
    // header, and 2 makes up to 399 * 8 = 3192 random bytes.
    if (trial % 3 == 2) {
      for (int i = 0; i < length * 8; ++i) bytes.push_back(static_cast<char>(random() % 256));
    } else {
      bytes = trial % 3 == 0 ? magic : legacy;
      for (int i = 0; i < length; ++i) bytes += vocabulary[random() % vocabulary.size()];
    }
    SCOPED_TRACE("trial " + std::to_string(trial));
    for (const std::string& message : Open(bytes)) {
      EXPECT_TRUE(kAllowedMessages.contains(message)) << message;
    }
    EXPECT_FALSE(desktop_.Waiting());
  }
}

TEST_F(BadInputFileTest, HugeLinesAreReadWithoutTrouble) {
  const std::string huge(20'000'000, 'x');
  EXPECT_EQ(Open(huge), std::vector<std::string>{kNotRecognised});
  // The value has no closing quote and runs to the end of the file, yet it is kept whole and
  // without a message.
  EXPECT_TRUE(Open("\"QUENZO PROJECT FILE\"\r\n\"SITEID\",\"SITENAME\",\"" + huge).empty());
  EXPECT_EQ(session_.record.Text(TextKey::SITENAME).size(), huge.size());
  // Here the long line is a stray one: it is passed over and the record after it is still read.
  EXPECT_TRUE(Open("\"QUENZO PROJECT FILE\"\r\n" + huge + "\r\n\"SITEID\",\"RPNAME\",\"r\"").empty());
  EXPECT_EQ(session_.record.Text(TextKey::RPNAME), "r");
}

// The count of 1e12 is beyond a 32-bit int, and room for so many rows could hardly be set aside.
// Reading must stop where the data does: no reading is kept, but H, read before the count, stays.
TEST_F(BadInputFileTest, AReadingCountFarBeyondTheFileEndsAtItsEnd) {
  const std::vector<std::string> shown =
      Open("t\r\nc\r\nj\r\nw\r\n H Le Lw\r\n1 1 1 1 1 1\r\n\r\n1e12\r\n(min)\r\n1 2 1\r\n");
  EXPECT_EQ(shown, std::vector<std::string>{kPastEnd});
  EXPECT_EQ(FilledReadings(), 0);
  EXPECT_EQ(session_.record.Text(TextKey::H), "1");
}

}  // namespace
}  // namespace quenzo::files
