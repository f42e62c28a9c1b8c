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

// The readings grid's filled rows after opening the bytes as a file, and
// the saved Ignore keys when asked for.
std::vector<Reading> OpenedReadings(const std::string& bytes, std::vector<std::string>& shown,
                                    std::vector<std::string>* ignore_list = nullptr) {
  testing::TemporaryFolder folder;
  const std::string path = folder.File("readings.qz2");
  testing::WriteBytes(path, bytes);
  model::Session session;
  toolkit::HeadlessDesktop desktop;
  desktop.ScriptFileName(path);
  actions::OpenProjectOrInputFile(session, desktop);
  for (const toolkit::ShownMessage& message : desktop.Messages()) shown.push_back(message.text);
  if (ignore_list) *ignore_list = session.record.ignore_list;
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

// A field is scanned several bytes at a time: a quote (written doubled) or
// an accented letter at any place of a long field sends the record to the
// records' readers, and the texts come out the same.
TEST(ReadingRecordsTest, AQuoteOrAccentAnywhereInALongFieldReadsAsItStands) {
  const std::string digits = "12345678901234567890";
  for (std::size_t place = 0; place <= digits.size(); ++place) {
    for (const auto& [written, read] : {Reading{"\"\"", "\""}, Reading{"\xE9", "\u00E9"}}) {
      const std::string field = digits.substr(0, place) + written + digits.substr(place);
      const std::string text = digits.substr(0, place) + read + digits.substr(place);
      std::vector<std::string> shown;
      const std::vector<Reading> expected{{text, text}, {"1", "2"}};
      EXPECT_EQ(OpenedReadings(kHead + "\"RECDATA\",\"DATAPOINT\",\"" + field + "\",\"" + field +
                                   "\"\r\n\"RECDATA\",\"DATAPOINT\",\"1\",\"2\"\r\n",
                               shown),
                expected)
          << field;
      EXPECT_TRUE(shown.empty()) << field;
    }
  }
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

// A file large enough to be read ahead in blocks on several threads reads
// as record after record would: readings and keys written otherwise keep
// their places among those written as the program writes them, and a
// quoted field that runs over a line end swallows what looks like a reading
// on the next line, wherever the blocks start.
TEST(ReadingRecordsTest, AFileReadAheadInBlocksReadsAsRecordAfterRecord) {
  std::string bytes = kHead;
  std::vector<Reading> expected;
  std::vector<std::string> expected_keys;
  const auto add_readings = [&](int first, int count) {
    for (int i = first; i < first + count; ++i) {
      const Reading reading{std::to_string(i), std::to_string(i % 89) + ".5"};
      const char* const form =
          i % 997 == 0 ? "\"RECDATA\", \"DATAPOINT\",\"" : "\"RECDATA\",\"DATAPOINT\",\"";
      bytes += form + reading.first + "\",\"" + reading.second + "\"\r\n";
      expected.push_back(reading);
      if (i % 101 == 0 || i % 499 == 0) {
        const std::string key = "k" + std::to_string(i);
        bytes += (i % 499 == 0 ? "\"LSWEIGHT\", \"" : "\"LSWEIGHT\",\"") + key + "\"\r\n";
        expected_keys.push_back(key);
      }
    }
  };
  add_readings(0, 40000);
  for (int i = 0; i < 60000; ++i) {
    bytes += "\"SITEID\",\"SITENAME\",\"x\r\n\"RECDATA\",\"DATAPOINT\",\"1\",\"2\"\r\n";
  }
  add_readings(40000, 40000);
  bytes += "\"END OF FILE\"\r\n";
  ASSERT_GT(bytes.size(), 5u << 20);

  std::vector<std::string> shown;
  std::vector<std::string> keys;
  EXPECT_EQ(OpenedReadings(bytes, shown, &keys), expected);
  EXPECT_EQ(keys, expected_keys);
  EXPECT_TRUE(shown.empty());
}

// Blanks inside the quotes of a reading are trimmed on the threads that read
// a large file ahead as they are on the records' readers: a grid of padded
// readings shows the numbers alone.
TEST(ReadingRecordsTest, PaddedReadingsReadAheadInBlocksAreTrimmed) {
  std::string bytes = kHead;
  std::vector<Reading> expected;
  for (int i = 0; i < 100'000; ++i) {
    const std::string time = std::to_string(i) + ".5";
    bytes += "\"RECDATA\",\"DATAPOINT\",\" " + time + "  \",\" 11.9506 \"\r\n";
    expected.emplace_back(time, "11.9506");
  }
  bytes += "\"END OF FILE\"\r\n";
  ASSERT_GT(bytes.size(), 2u << 20);

  std::vector<std::string> shown;
  EXPECT_EQ(OpenedReadings(bytes, shown), expected);
  EXPECT_TRUE(shown.empty());
}

}  // namespace
}  // namespace quenzo::files
