/*
 * Writes small project files the way a person might edit them by hand, opens them through the menu
 * command, and compares the resulting session with what each case expects. Most inputs are rows of
 * one parameterized test: a row supplies the bytes after the header, the message boxes expected
 * and a function that inspects the session. The test body queues the file name on a headless
 * desktop before running the command, then checks messages, path and record in that order. A
 * separate test fills a session first and shows what opening a file clears and what it keeps.
 */
#include <gtest/gtest.h>

#include <functional>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "actions/menu_commands.h"
#include "files/temporary_folder.h"
#include "model/session.h"
#include "model/units.h"
#include "toolkit/headless_desktop.h"

namespace quenzo::files {
namespace {

using model::ChoiceKey;
using model::TextKey;

// Hand-edited project files: the first line, then these records.
struct EditedFileCase {
  // Becomes the last part of the test's name through the generator at the end of the suite, so it
  // must be unique there and hold only letters, digits or underscores.
  const char* name;
  // Raw bytes placed directly after the header. Nothing is added at the end, which lets a case
  // stop in the middle of a record or without a last line end.
  std::string records;
  // Texts of the boxes in the order shown. An empty list means the file must open without a
  // message, not that messages are ignored.
  std::vector<std::string> messages;
  std::function<void(const model::Session&)> check;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of the
// struct. Without it a failing case would be printed as a dump of the object's bytes.
void PrintTo(const EditedFileCase& c, std::ostream* out) { *out << c.name; }

// Ends every line with CR LF, the last one too: {"a", "b"} gives "a\r\nb\r\n". Cases about a
// missing or different line end therefore write their bytes out themselves.
std::string Lines(std::initializer_list<const char*> lines) {
  std::string text;
  for (const char* line : lines) text += std::string(line) + "\r\n";
  return text;
}

// Collects the filled readings in row order as time and level texts. Rows count from 1, and blank
// rows are passed over, so a result says nothing about which row a reading stood in.
std::vector<std::pair<std::string, std::string>> Readings(const model::Session& session) {
  std::vector<std::pair<std::string, std::string>> rows;
  for (int row = 1; row <= session.record.ReadingRows(); ++row) {
    // Both texts must be empty for a row to be skipped. A reading cut off after its time still
    // appears, as {"3", ""}.
    if (session.record.TimeText(row).empty() && session.record.LevelText(row).empty()) continue;
    rows.emplace_back(session.record.TimeText(row), session.record.LevelText(row));
  }
  return rows;
}

using Rows = std::vector<std::pair<std::string, std::string>>;

// The box text is the fault number, a blank and the description, compared as a whole string.
const std::string kTypeMismatch = "13 Type mismatch";
const std::string kPastEnd = "62 Input past end of file";
const std::string kOutsideList = "5 Invalid procedure call or argument";

// Builds a one-record case whose value is written bare, without quotes. The rows below use it to
// show that 1 and 2 are taken as they are, while 0 and 7 both end up as 1.
EditedFileCase PictureCase(const char* name, const char* value, int expected) {
  return {name,
          std::string("\"WELLGEO\",\"PICSELECT\",") + value + "\r\n",
          {},
          [expected](const model::Session& s) {
            // The expected number is captured by value because the function runs long after
            // PictureCase has returned.
            EXPECT_EQ(s.record.Choice(ChoiceKey::PICSELECT), expected);
          }};
}

// Needs no set-up of its own: each case makes its own folder, desktop and session, so no state
// passes from one case to the next.
class EditedProjectFileTest : public ::testing::TestWithParam<EditedFileCase> {};

TEST_P(EditedProjectFileTest, ReadsAsTheFormatSays) {
  // Plain testing:: is the project's own helper namespace here. GoogleTest's has to be written
  // ::testing::, with the leading colons.
  testing::TemporaryFolder folder;
  const std::string path = folder.File("edited.qz2");
  // The header and version are the same for the whole suite, so a case differs from another only
  // in its records.
  testing::WriteBytes(path, "\"QUENZO PROJECT FILE\"\r\n\"VERSION\",\"3.0\"\r\n" + GetParam().records);
  toolkit::HeadlessDesktop desktop;
  model::Session session;
  // The name must be queued before the command runs, since the command asks the desktop for it.
  desktop.ScriptFileName(path);
  actions::OpenProjectOrInputFile(session, desktop);

  std::vector<std::string> shown;
  for (const toolkit::ShownMessage& message : desktop.Messages()) shown.push_back(message.text);
  // Comparing the whole list catches a missing box, an extra one and a wrong order alike.
  EXPECT_EQ(shown, GetParam().messages);
  // Expected for the faulty files too: a fault among the records does not stop the session from
  // taking on the file's path.
  EXPECT_EQ(session.project_file_path, path);
  EXPECT_FALSE(desktop.Waiting());
  GetParam().check(session);
}

// Cases fall into groups: how names and values are matched, what a unit record needs, files that
// end early, faults that reading survives, and unusual quotes, line ends and letters.
INSTANTIATE_TEST_SUITE_P(
    Cases, EditedProjectFileTest,
    ::testing::Values(
        EditedFileCase{"SectionNamesAndOpenKeysInAnyCaseWithBlanks",
                       Lines({"\" siteid \",\"SITENAME\",\"Acme\"", "\"WellGeo\",\" h \",\"12\"",
                              "recdata , timeunits,\"min\",1", "\"PlotInfo\",\"kLengthUnits\",0",
                              "\"plotinfo\",\" title2\",\"t\""}),
                       {},
                       [](const model::Session& s) {
                         // The section name is matched although it is in lower case with blanks
                         // around it. The key after it is exact, as the next case shows it has to
                         // be for this section.
                         EXPECT_EQ(s.record.Text(TextKey::SITENAME), "Acme");
                         EXPECT_EQ(s.record.Text(TextKey::H), "12");
                         // Bare fields work like quoted ones, and the blanks around them are
                         // dropped. The index 1 selects minutes.
                         EXPECT_EQ(s.record.Choice(ChoiceKey::TIMEUNITS),
                                   model::ListIndex(model::TimeUnit::kMinutes));
                         // This record goes straight from key to index, with no unit name between
                         // them. Index 0 is inches, so the list counts from zero.
                         EXPECT_EQ(s.record.Choice(ChoiceKey::KLENGTHUNITS),
                                   model::ListIndex(model::LengthUnit::kInches));
                         EXPECT_EQ(s.record.Text(TextKey::TITLE2), "t");
                       }},
        EditedFileCase{
            "SiteIdAndWellIdKeysOnlyExactly",
            Lines({"\"SITEID\",\"sitename\",\"lower\"", "\"SITEID\",\" SITENAME\",\"blank\"",
                   "\"WELLID\",\"WellLabel\",\"mixed\"", "\"SITEID\",\"WELLLABEL\",\"other\"",
                   "\"WELLID\",\"TESTDATE\",\"01/02/2024\""}),
            {},
            [](const model::Session& s) {
              // Both attempts fail on the key alone: one is in lower case, the other has a leading
              // blank. Such records are dropped without a message.
              EXPECT_EQ(s.record.Text(TextKey::SITENAME), "");
              // Fails for two different reasons: the first record has the right section but a
              // mixed-case key, the second has the exact key under the wrong section.
              EXPECT_EQ(s.record.Text(TextKey::WELLLABEL), "");
              // The control for this case: an exact key in the same section is stored, so the
              // empty texts above come from the keys.
              EXPECT_EQ(s.record.Text(TextKey::TESTDATE), "01/02/2024");
            }},
        EditedFileCase{
            "TrimmedAndUntrimmedValues",
            Lines({"\"SITEID\",\"SITENAME\",\"  Acme  \"", "\"WELLID\",\"TESTBY1\",\" x \"",
                   "\"WELLGEO\",\"H\",\"  12 \"", "\"RECDATA\",\"PRESLUG\",\" 9 \"",
                   "\"RECDATA\",\"DATAPOINT\",\" 1 \",\" 2 \"", "\"LSWEIGHT\",\" 12 \"",
                   "\"PLOTINFO\",\"TITLE1\",\" t \""}),
            {},
            [](const model::Session& s) {
              // Blanks inside quotes belong to the value for the site, well and title texts. The
              // geometry and recorded data values below lose theirs.
              EXPECT_EQ(s.record.Text(TextKey::SITENAME), "  Acme  ");
              EXPECT_EQ(s.record.Text(TextKey::TESTBY1), " x ");
              EXPECT_EQ(s.record.Text(TextKey::H), "12");
              EXPECT_EQ(s.record.Text(TextKey::PRESLUG), "9");
              // Both halves of a reading are trimmed: " 1 " and " 2 " become "1" and "2".
              EXPECT_EQ(Readings(s), (Rows{{"1", "2"}}));
              // An ignored point keeps its blanks, unlike the reading texts, so " 12 " is stored
              // with all four characters.
              EXPECT_EQ(s.record.ignore_list, std::vector<std::string>{" 12 "});
              EXPECT_EQ(s.record.Text(TextKey::TITLE1), " t ");
            }},
        PictureCase("PictureZero", "0", 1), PictureCase("PictureOne", "1", 1),
        PictureCase("PictureSeven", "7", 1), PictureCase("PictureTwo", "2", 2),
        EditedFileCase{
            "OnlyTheIndexOfAUnitRecordCounts",
            Lines({"\"WELLGEO\",\"VERMEASUNITS\",\"ft\",0", "\"RECDATA\",\"WATERUNITS\",\"\",2",
                   "\"PLOTINFO\",\"KTIMEUNITS\",1", "\"PLOTINFO\",\"KLENGTHUNITS\",1"}),
            {},
            [](const model::Session& s) {
              // The name says feet and the index 0 says inches. The index wins, and the
              // disagreement is not reported.
              EXPECT_EQ(s.record.Choice(ChoiceKey::VERMEASUNITS),
                        model::ListIndex(model::LengthUnit::kInches));
              // An empty unit name is accepted as well, because index 2 alone decides for
              // centimetres.
              EXPECT_EQ(s.record.Choice(ChoiceKey::WATERUNITS),
                        model::ListIndex(model::LengthUnit::kCentimetres));
              // The two plot unit keys have no name field, so the number directly after the key is
              // the index.
              EXPECT_EQ(s.record.Choice(ChoiceKey::KTIMEUNITS),
                        model::ListIndex(model::TimeUnit::kMinutes));
              EXPECT_EQ(s.record.Choice(ChoiceKey::KLENGTHUNITS),
                        model::ListIndex(model::LengthUnit::kFeet));
            }},
        // The index is taken for the name, the next record's first field for
        // the index: one fault, and the rest of that record is stray.
        EditedFileCase{
            "UnitRecordWithOnlyAnIndex",
            Lines({"\"WELLGEO\",\"VERMEASUNITS\",2", "\"WELLGEO\",\"RADMEASUNITS\",\"cm\",2",
                   "\"SITEID\",\"SITENAME\",\"after\""}),
            {kTypeMismatch},
            [](const model::Session& s) {
              // Index 2 would have been centimetres. Feet shows that the 2 was used up as the name
              // and never reached the choice.
              EXPECT_EQ(s.record.Choice(ChoiceKey::VERMEASUNITS),
                        model::ListIndex(model::LengthUnit::kFeet));
              // This record was well formed, but its first field had already been consumed as a
              // number, so its centimetres are lost too.
              EXPECT_EQ(s.record.Choice(ChoiceKey::RADMEASUNITS),
                        model::ListIndex(model::LengthUnit::kInches));
              // Reading goes on after the fault and is back in step by the next record.
              EXPECT_EQ(s.record.Text(TextKey::SITENAME), "after");
            }},
        EditedFileCase{"NoEndOfFileRecordAndNoLastLineEnd",
                       "\"RECDATA\",\"DATAPOINT\",\"1\",\"2\"\r\n\"SITEID\",\"SITENAME\",\"Acme\"",
                       {},
                       [](const model::Session& s) {
                         // The end of the data closes the last field just as a line end would, and
                         // no message appears.
                         EXPECT_EQ(s.record.Text(TextKey::SITENAME), "Acme");
                         EXPECT_EQ(Readings(s), (Rows{{"1", "2"}}));
                       }},
        EditedFileCase{
            "CutInsideARecord",
            "\"SITEID\",\"SITENAME\",\"Acme\"\r\n\"RECDATA\",\"DATAPOINT\",\"1\",\"2\"\r\n"
            "\"WELLGEO\",\"H\",",
            {kPastEnd},
            [](const model::Session& s) {
              // Records completed before the cut keep their effect; the fault does not roll the
              // session back.
              EXPECT_EQ(s.record.Text(TextKey::SITENAME), "Acme");
              EXPECT_EQ(Readings(s), (Rows{{"1", "2"}}));
              // The key was read but its value was not there, so nothing is stored for it and one
              // message is shown.
              EXPECT_EQ(s.record.Text(TextKey::H), "");
            }},
        EditedFileCase{"CutInsideAReading",
                       "\"RECDATA\",\"DATAPOINT\",\"1\",\"2\"\r\n\"RECDATA\",\"DATAPOINT\",\"3\",",
                       {kPastEnd},
                       [](const model::Session& s) {
                         // The time is stored before the level is read. The cut therefore leaves
                         // half a reading behind instead of dropping the row.
                         EXPECT_EQ(Readings(s), (Rows{{"1", "2"}, {"3", ""}}));
                       }},
        EditedFileCase{"CutBeforeANumber",
                       "\"PLOTINFO\",\"KTIMEUNITS\",\r\n",
                       {kPastEnd},
                       [](const model::Session& s) {
                         // Looking for a number passes over line ends, so the search runs from the
                         // comma to the end of the data. That gives fault 62 and not a type
                         // mismatch, and the unit stays at days.
                         EXPECT_EQ(s.record.Choice(ChoiceKey::KTIMEUNITS),
                                   model::ListIndex(model::TimeUnit::kDays));
                       }},
        EditedFileCase{"StrayFieldsAndUnknownKeysPassSilently",
                       Lines({"\"SITEID\",\"BOGUS\",\"x\"", "\"NOTASECTION\",\"H\",\"5\"",
                              "\"WELLGEO\",\"ZZ\",\"5\"", "\"PLOTINFO\",\"TITLE3\",\"t\"",
                              "\"RECDATA\",\"DATAPOINTS\",\"1\",\"2\"", "\"VERSION\",\"9.9\"",
                              "\"END OF FILE\"", "\"SITEID\",\"SITENAME\",\"after the end\""}),
                       {},
                       [](const model::Session& s) {
                         // The end record is passed over like an unknown one, and a record after
                         // it still counts.
                         EXPECT_EQ(s.record.Text(TextKey::SITENAME), "after the end");
                         // A known key does not help under an unknown section, so the 5 is not
                         // stored.
                         EXPECT_EQ(s.record.Text(TextKey::H), "");
                         // TITLE3 is no known key, and its text does not land in the first title
                         // either.
                         EXPECT_EQ(s.record.Text(TextKey::TITLE0), "");
                         // DATAPOINTS with an S is a different key, so its 1 and 2 do not become a
                         // reading.
                         EXPECT_TRUE(Readings(s).empty());
                       }},
        EditedFileCase{"NonNumericNumberFieldsAreReportedOnceEach",
                       Lines({"\"WELLGEO\",\"PICSELECT\",two", "\"PLOTINFO\",\"KTIMEUNITS\",1x",
                              "\"SITEID\",\"SITENAME\",\"after\""}),
                       {kTypeMismatch, kTypeMismatch},
                       [](const model::Session& s) {
                         // The bare word is consumed with its fault, which keeps the following
                         // record in step. The choice stays at 1.
                         EXPECT_EQ(s.record.Choice(ChoiceKey::PICSELECT), 1);
                         // A number followed by a letter is refused whole. Reading the leading 1
                         // of "1x" would have selected minutes.
                         EXPECT_EQ(s.record.Choice(ChoiceKey::KTIMEUNITS),
                                   model::ListIndex(model::TimeUnit::kDays));
                         EXPECT_EQ(s.record.Text(TextKey::SITENAME), "after");
                       }},
        EditedFileCase{
            "ListIndexOutsideItsList",
            Lines({"\"RECDATA\",\"TIMEUNITS\",\"sec\",4", "\"RECDATA\",\"SLUGTESTTYPE\",\"x\",-2",
                   "\"RECDATA\",\"WATERUNITS\",\"cm\",2"}),
            {kOutsideList, kOutsideList},
            [](const model::Session& s) {
              // Index 4 lies beyond the end of the time units. The fault is reported and the
              // choice stays at seconds.
              EXPECT_EQ(s.record.Choice(ChoiceKey::TIMEUNITS),
                        model::ListIndex(model::TimeUnit::kSeconds));
              // A negative index is refused in the same way, with a second message of its own.
              EXPECT_EQ(s.record.Choice(ChoiceKey::SLUGTESTTYPE),
                        model::ListIndex(model::SlugTestType::kRisingHead));
              // A valid record after two refused ones still takes effect.
              EXPECT_EQ(s.record.Choice(ChoiceKey::WATERUNITS),
                        model::ListIndex(model::LengthUnit::kCentimetres));
            }},
        EditedFileCase{
            "LastValueWinsWhileReadingsAndIgnoredPointsAccumulate",
            Lines({"\"SITEID\",\"SITENAME\",\"first\"", "\"RECDATA\",\"DATAPOINT\",\"1\",\"2\"",
                   "\"LSWEIGHT\",\"12\"", "\"SITEID\",\"SITENAME\",\"second\"",
                   "\"RECDATA\",\"DATAPOINT\",\"1\",\"2\"", "\"LSWEIGHT\",\"12\"",
                   "\"PLOTINFO\",\"TITLE0\",\"a\"", "\"PLOTINFO\",\"TITLE0\",\"b\""}),
            {},
            [](const model::Session& s) {
              // A text key holds one value, so a later record overwrites an earlier one.
              EXPECT_EQ(s.record.Text(TextKey::SITENAME), "second");
              // Equal readings are not merged: the same record twice gives two rows.
              EXPECT_EQ(Readings(s), (Rows{{"1", "2"}, {"1", "2"}}));
              // The ignored points are a list with duplicates kept, in file order.
              EXPECT_EQ(s.record.ignore_list, (std::vector<std::string>{"12", "12"}));
              EXPECT_EQ(s.record.Text(TextKey::TITLE0), "b");
            }},
        EditedFileCase{"QuotesInsideValues",
                       Lines({"\"SITEID\",\"SITENAME\",\"say \"\"hi\"\"\"",
                              "\"SITEID\",\"RPNAME\",\"Acme\"Co,\"stray\""}),
                       {},
                       [](const model::Session& s) {
                         // Inside quotes, two quote marks in a row stand for one and do not close
                         // the field.
                         EXPECT_EQ(s.record.Text(TextKey::SITENAME), "say \"hi\"");
                         // The value ends at its closing quote, and Co is skipped up to the comma.
                         // The field after it is then taken as a section name, matches nothing and
                         // passes silently.
                         EXPECT_EQ(s.record.Text(TextKey::RPNAME), "Acme");
                       }},
        EditedFileCase{"LoneCarriageReturnsAndLineFeeds",
                       "\"SITEID\",\"SITENAME\",\"a\"\r\"WELLGEO\",\"H\",\"3\"\n"
                       "\"WELLGEO\",\"PICSELECT\",2\r\"SITEID\",\"USTNO\",\"u\"\n",
                       {},
                       [](const model::Session& s) {
                         EXPECT_EQ(s.record.Text(TextKey::SITENAME), "a");
                         EXPECT_EQ(s.record.Text(TextKey::H), "3");
                         // A number is ended by a lone CR too, so the record behind it starts
                         // correctly.
                         EXPECT_EQ(s.record.Choice(ChoiceKey::PICSELECT), 2);
                         EXPECT_EQ(s.record.Text(TextKey::USTNO), "u");
                       }},
        EditedFileCase{"Windows1252LettersBecomeUtf8",
                       Lines({"\"SITEID\",\"SITENAME\",\"Caf\xE9 \x80\""}),
                       {},
                       [](const model::Session& s) {
                         // Bytes E9 and 80 are single letters in Windows-1252 but take two and
                         // three bytes in UTF-8. The comparison relies on this source being
                         // compiled as UTF-8.
                         EXPECT_EQ(s.record.Text(TextKey::SITENAME), "Café €");
                       }}),
    [](const auto& info) { return std::string(info.param.name); });

// Starts from a session that already holds data, which the cases above do not. The parameterized
// tests run under the prefix Cases/, so using the same suite name with TEST does not clash.
TEST(EditedProjectFileTest, ReadingReplacesTheWholeProject) {
  testing::TemporaryFolder folder;
  const std::string path = folder.File("p.qz2");
  // The version record is left out on purpose or not, it makes no difference: the header line
  // alone is enough for the file to be read as a project.
  testing::WriteBytes(path, Lines({"\"QUENZO PROJECT FILE\"", "\"SITEID\",\"RPNAME\",\"new\""}));
  toolkit::HeadlessDesktop desktop;
  model::Session session;
  session.record.Text(TextKey::SITENAME) = "old";
  session.record.Text(TextKey::CFNAME) = "consultant";
  session.record.ignore_list = {"12"};
  // Put into row 3 while the file has no readings, so the value can vanish only if the reset
  // clears the table.
  session.record.readings.SetCell(3, model::kReadingTimeColumn, "9");
  desktop.ScriptFileName(path);
  actions::OpenProjectOrInputFile(session, desktop);
  // The file says nothing about this key. An empty text proves a reset, since merging the file
  // into the session would have left "old".
  EXPECT_EQ(session.record.Text(TextKey::SITENAME), "");
  EXPECT_EQ(session.record.Text(TextKey::RPNAME), "new");
  // The consultant fields survive the reset and the file holds none.
  EXPECT_EQ(session.record.Text(TextKey::CFNAME), "consultant");
  EXPECT_TRUE(session.record.ignore_list.empty());
  EXPECT_EQ(session.record.TimeText(3), "");
  EXPECT_EQ(session.window_title, "Quenzo: Bouwer-Rice Slug Test Analysis/ " + path);
}

}  // namespace
}  // namespace quenzo::files
