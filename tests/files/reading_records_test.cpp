#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "actions/menu_commands.h"
#include "files/temporary_folder.h"
#include "model/session.h"
#include "toolkit/headless_desktop.h"

namespace quenzo::files {
namespace {

using Reading = std::pair<std::string, std::string>;

// The readings grid's filled rows after opening the bytes as a file.
std::vector<Reading> OpenedReadings(const std::string& bytes, std::vector<std::string>& shown) {
  testing::TemporaryFolder folder;
  const std::string path = folder.File("readings.qz2");
  testing::WriteBytes(path, bytes);
  model::Session session;
  toolkit::HeadlessDesktop desktop;
  desktop.ScriptFileName(path);
  actions::OpenProjectOrInputFile(session, desktop);
  for (const toolkit::ShownMessage& message : desktop.Messages()) shown.push_back(message.text);
  std::vector<Reading> readings;
  for (int row = 1; row <= session.record.ReadingRows(); ++row) {
    if (session.record.TimeText(row).empty() && session.record.LevelText(row).empty()) continue;
    readings.emplace_back(session.record.TimeText(row), session.record.LevelText(row));
  }
  return readings;
}

const std::string kHead = "\"QUENZO PROJECT FILE\"\r\n\"VERSION\",\"3.0\"\r\n";

// A reading record as the program writes it is read in one pass; every
// other way of writing one takes the records' readers. Both give the same
// texts.
TEST(ReadingRecordsTest, EveryFormOfAReadingRecordGivesItsTexts) {
  struct Case {
    const char* record;
    Reading reading;
  };
  const std::vector<Case> cases{
      {"\"RECDATA\",\"DATAPOINT\",\"0.5\",\"12.25\"\r\n", {"0.5", "12.25"}},
      {"\"RECDATA\",\"DATAPOINT\",\" 0.5 \",\"12.25  \"\n", {"0.5", "12.25"}},
      {"\"RECDATA\",\"DATAPOINT\",\"0.5\", \"12.25\"\r", {"0.5", "12.25"}},
      {"\"RECDATA\",\"DATAPOINT\",\"0\"\"5\",\"1\"\r\n", {"0\"5", "1"}},
      {"\"recdata\",\"DataPoint\",\"1\",\"2\"\r\n", {"1", "2"}},
      {" \"RECDATA\" , \"DATAPOINT\",\"1\",\"2\"\r\n", {"1", "2"}},
      {"\"RECDATA\",\"DATAPOINT\",\"1\",\"2\",\"3\"\r\n", {"1", "2"}},
      {"\"RECDATA\",\"DATAPOINT\",\"1\",\"2\" \r\n", {"1", "2"}},
      {"\"RECDATA\",\"DATAPOINT\",\"1\",\"2\"x\r\n", {"1", "2"}},
      {"\"RECDATA\",\"DATAPOINT\",1.5,2\r\n", {"1.5", "2"}},
      {"\"RECDATA\",\"DATAPOINT\",\"1\",\"2\xB0\"\r\n", {"1", "2\u00B0"}},
      {"\"RECDATA\",\"DATAPOINT\",\"\",\"\"\r\n\"RECDATA\",\"DATAPOINT\",\"3\",\"\"\r\n",
       {"3", ""}},
  };
  std::string every;
  std::vector<Reading> expected;
  for (const Case& c : cases) {
    std::vector<std::string> shown;
    EXPECT_EQ(OpenedReadings(kHead + c.record + "\"END OF FILE\"\r\n", shown),
              std::vector<Reading>{c.reading})
        << c.record;
    EXPECT_TRUE(shown.empty()) << c.record;
    every += c.record;
    expected.push_back(c.reading);
  }
  // One after the other, each form leaves the next record whole.
  std::vector<std::string> shown;
  EXPECT_EQ(OpenedReadings(kHead + every + "\"END OF FILE\"\r\n", shown), expected);
  // The last record of a file needs no line end.
  const std::vector<Reading> last{{"7", "8"}};
  EXPECT_EQ(OpenedReadings(kHead + "\"RECDATA\",\"DATAPOINT\",\"7\",\"8\"", shown), last);
  EXPECT_TRUE(shown.empty());
}

// Records as written, of every width, across the blocks a large file is
// read in: none is lost or cut, whichever way its line ends.
TEST(ReadingRecordsTest, ReadingsAcrossBlockEndsAreReadWhole) {
  std::string bytes = kHead;
  std::vector<Reading> expected;
  const char* const line_ends[] = {"\r\n", "\n", "\r"};
  for (int i = 0; i < 20000; ++i) {
    Reading reading{std::to_string(i) + std::string(static_cast<std::size_t>(i % 7), '0'),
                    std::string(static_cast<std::size_t>(1 + i % 13), '9')};
    bytes += "\"RECDATA\",\"DATAPOINT\",\"" + reading.first + "\",\"" + reading.second + "\"" +
             line_ends[i % 3];
    expected.push_back(std::move(reading));
  }
  std::vector<std::string> shown;
  EXPECT_EQ(OpenedReadings(bytes, shown), expected);
  EXPECT_TRUE(shown.empty());
}

}  // namespace
}  // namespace quenzo::files
