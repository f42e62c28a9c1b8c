/*
 * Opens files through the same menu command as a project and checks how an older input file is
 * recognised, converted into the session's record and saved again. The parameterized cases write
 * bytes to a file, run the command against a headless desktop and compare the messages, the path
 * and the record. Refused files must leave the session alone, while a fault met later keeps part
 * of what was read. The remaining tests cover a cancelled dialog, paths that cannot be read, and a
 * round trip that turns an input file into a project file.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "actions/menu_commands.h"
#include "files/project_file_format.h"
#include "files/project_file_writer.h"
#include "files/temporary_folder.h"
#include "model/list_entries.h"
#include "model/session.h"
#include "model/units.h"
#include "support/shown_boxes.h"
#include "toolkit/headless_desktop.h"

namespace quenzo::files {
namespace {

using model::ChoiceKey;
using model::TextKey;
using Rows = std::vector<std::pair<std::string, std::string>>;

// The test body also compares against this text to decide whether the session should have taken on
// the path.
const std::string kNotRecognised = "The file selected does not appear to be a QUENZO input file.";

// The first five lines of an older input file, then line 6 on.
std::string InputFile(const std::string& from_line_6,
                      const std::string& line_5 = "     H      Le      Lw      rc     rw     n") {
  return "  Slug test title  \r\nClient Name\r\nJOB-1\r\n MW-9 \r\n" + line_5 + "\r\n" + from_line_6;
}

// Six geometry numbers, a line that is skipped, the number of readings, the heading with the
// units, then time, level and weight for each reading.
const std::string kReadings =
    "10 5 8 0.083 0.25 0.3\r\n"
    "anything at all\r\n"
    "4\r\n"
    " Time (Min)   Y (FT)   Weight\r\n"
    "0.00001 1.5 0.999\r\n"
    "1 1.2 1\r\n"
    "2 0.9 0\r\n"
    "3 0.5 -1\r\n";

// Gives the rows that hold a time or a level, in order. The table has blank rows as well, so its
// size cannot be used as the number of readings.
Rows Readings(const model::Session& session) {
  Rows rows;
  for (int row = 1; row <= session.record.ReadingRows(); ++row) {
    if (session.record.TimeText(row).empty() && session.record.LevelText(row).empty()) continue;
    rows.emplace_back(session.record.TimeText(row), session.record.LevelText(row));
  }
  return rows;
}

struct OpenCase {
  // Used as part of the test name, so it must be unique in the suite and free of blanks and
  // punctuation.
  const char* name;
  std::string bytes;
  // The complete list of box texts expected, in order; empty when the file must open silently.
  std::vector<std::string> messages;
  std::function<void(const model::Session&)> check;
};

// Lets GoogleTest print a case by name. It is found through the struct's namespace and has to stay
// there.
void PrintTo(const OpenCase& c, std::ostream* out) { *out << c.name; }

// Expects the site name the test put in and the path and title of a new session, so it fits only
// sessions prepared that way.
void ExpectUntouched(const model::Session& s) {
  EXPECT_EQ(s.record.Text(TextKey::SITENAME), "current project");
  EXPECT_EQ(s.project_file_path, "");
  EXPECT_EQ(s.window_title, model::kWindowTitle);
}

// These settings come out the same whatever the heading says. The empty site name shows in
// addition that the earlier project was cleared.
void ExpectFixedSettings(const model::Session& s) {
  EXPECT_EQ(s.record.Choice(ChoiceKey::KTIMEUNITS), model::ListIndex(model::TimeUnit::kDays));
  EXPECT_EQ(s.record.Choice(ChoiceKey::KLENGTHUNITS), model::ListIndex(model::LengthUnit::kMetres));
  EXPECT_EQ(s.record.Choice(ChoiceKey::HEADMEASMETHOD),
            model::ListIndex(model::MeasurementMethod::kChangeInHead));
  EXPECT_EQ(s.record.Choice(ChoiceKey::SLUGTESTTYPE),
            model::ListIndex(model::SlugTestType::kRisingHead));
  EXPECT_EQ(s.record.Text(TextKey::PRESLUG), "");
  EXPECT_EQ(s.record.Text(TextKey::SITENAME), "");
}

// Makes a file without readings in which only the heading varies. Marks count in any case and in
// any order, but they are tested in a fixed order: "(in) (ft) (day) (sec)" gives feet and seconds,
// and "(m) (in)" gives inches. Without marks the result is seconds and feet.
OpenCase UnitCase(const char* name, const char* heading, model::TimeUnit time_unit,
                  model::LengthUnit length_unit) {
  return {name,
          InputFile(std::string("1 1 1 1 1 1\r\n\r\n0\r\n") + heading + "\r\n"),
          {},
          [=](const model::Session& s) {
            // The time mark sets the unit of the readings only; the plot's time unit stays at
            // days, as the fixed settings check.
            EXPECT_EQ(s.record.Choice(ChoiceKey::TIMEUNITS), model::ListIndex(time_unit));
            // One length mark decides three choices: water levels, vertical measures and radial
            // measures.
            EXPECT_EQ(s.record.Choice(ChoiceKey::WATERUNITS), model::ListIndex(length_unit));
            EXPECT_EQ(s.record.Choice(ChoiceKey::VERMEASUNITS), model::ListIndex(length_unit));
            EXPECT_EQ(s.record.Choice(ChoiceKey::RADMEASUNITS), model::ListIndex(length_unit));
            ExpectFixedSettings(s);
          }};
}

class InputFileOpeningTest : public ::testing::TestWithParam<OpenCase> {};

TEST_P(InputFileOpeningTest, OpensAsTheLayoutSays) {
  testing::TemporaryFolder folder;
  const std::string path = folder.File("test.in");
  testing::WriteBytes(path, GetParam().bytes);
  toolkit::HeadlessDesktop desktop;
  model::Session session;
  session.record.Text(TextKey::SITENAME) = "current project";
  // The name is given with blanks around it, while the path expected below has none, so the
  // command has to trim it.
  desktop.ScriptFileName("  " + path + " ");
  actions::OpenProjectOrInputFile(session, desktop);

  // Also proves that the dialog was shown just once.
  ASSERT_EQ(desktop.DialogFilters(), std::vector<std::string>{std::string(kProjectFileFilter)});
  std::vector<std::string> shown;
  for (const toolkit::ShownMessage& message : desktop.Messages()) {
    shown.push_back(message.text);
    EXPECT_EQ(message.title, toolkit::kApplicationTitle);
    EXPECT_EQ(message.buttons, toolkit::Buttons::kOk);
  }
  EXPECT_EQ(shown, GetParam().messages);
  // A refused file leaves path and title alone. A type mismatch or an early end does not: the
  // session then belongs to that file.
  if (shown != std::vector<std::string>{kNotRecognised}) {
    EXPECT_EQ(session.project_file_path, path);
    EXPECT_EQ(session.window_title, "Quenzo: Bouwer-Rice Slug Test Analysis/ " + path);
  }
  GetParam().check(session);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, InputFileOpeningTest,
    ::testing::Values(
        OpenCase{"EveryPartOfAnOlderInputFile",
                 InputFile(kReadings),
                 {},
                 [](const model::Session& s) {
                   // The first four lines become the plot title, the client, the job number and
                   // the well label, without their outer blanks.
                   EXPECT_EQ(s.record.Text(TextKey::TITLE0), "Slug test title");
                   EXPECT_EQ(s.record.Text(TextKey::RPNAME), "Client Name");
                   EXPECT_EQ(s.record.Text(TextKey::RPJOBNUM), "JOB-1");
                   EXPECT_EQ(s.record.Text(TextKey::WELLLABEL), "MW-9");
                   EXPECT_EQ(s.record.Text(TextKey::H), "10");
                   EXPECT_EQ(s.record.Text(TextKey::LE), "5");
                   EXPECT_EQ(s.record.Text(TextKey::LW), "8");
                   // The file gives radii and the record holds diameters: 0.083 * 2 = 0.166, and
                   // likewise 0.25 * 2 = 0.5 below.
                   EXPECT_EQ(s.record.Text(TextKey::DC), "0.166");
                   EXPECT_EQ(s.record.Text(TextKey::DW), "0.5");
                   // The fraction 0.3 becomes 30 percent.
                   EXPECT_EQ(s.record.Text(TextKey::DP), "30");
                   EXPECT_EQ(s.record.Choice(ChoiceKey::TIMEUNITS),
                             model::ListIndex(model::TimeUnit::kMinutes));
                   EXPECT_EQ(s.record.Choice(ChoiceKey::WATERUNITS),
                             model::ListIndex(model::LengthUnit::kFeet));
                   ExpectFixedSettings(s);
                   // Numbers are written out anew, so 0.00001 turns into 1E-05.
                   EXPECT_EQ(Readings(s),
                             (Rows{{"1E-05", "1.5"}, {"1", "1.2"}, {"2", "0.9"}, {"3", "0.5"}}));
                   // The table has 50 rows although four are filled. An ignored point is stored as
                   // time and level run together, so 1E-05 and 1.5 give "1E-051.5", and 2 and 0.9
                   // give "20.9".
                   EXPECT_EQ(s.record.ReadingRows(), 50);
                   // Weight 1 stays in use; 0.999, 0 and -1 are ignored.
                   EXPECT_EQ(s.record.ignore_list,
                             (std::vector<std::string>{"1E-051.5", "20.9", "30.5"}));
                 }},
        OpenCase{"NumbersSpreadOverLinesAndCommas",
                 InputFile("10,\r\n5 8\r\n0.083,0.25,0.3\r\nskipped\r\n2\r\n(sec)\r\n"
                           "1,2,1\r\n3\r\n4\r\n5\r\n"),
                 {},
                 [](const model::Session& s) {
                   // Commas, blanks and line ends separate the numbers equally, so 8 is still the
                   // third one.
                   EXPECT_EQ(s.record.Text(TextKey::LW), "8");
                   // The second reading is spread over three lines: 3 and 4 are its time and
                   // level, and 5 is its weight.
                   EXPECT_EQ(Readings(s), (Rows{{"1", "2"}, {"3", "4"}}));
                   // Weights of 1 and 5 both keep a reading in use.
                   EXPECT_TRUE(s.record.ignore_list.empty());
                 }},
        OpenCase{"NoReadings",
                 InputFile("1 2 3 4 5 0\r\n\r\n0\r\nTime Y W\r\n"),
                 {},
                 [](const model::Session& s) {
                   EXPECT_EQ(s.record.ReadingRows(), 50);
                   EXPECT_TRUE(Readings(s).empty());
                   // The first column holds the row number, even in rows without a reading.
                   EXPECT_EQ(s.record.readings.Cell(50, 0), "50");
                   // Zero is converted like other values, giving "0" and not an empty text.
                   EXPECT_EQ(s.record.Text(TextKey::DP), "0");
                 }},
        UnitCase("MarksInAnyCase", "t (Min) y (FT)", model::TimeUnit::kMinutes,
                 model::LengthUnit::kFeet),
        UnitCase("NoMarksGiveSecondsAndFeet", "time  level", model::TimeUnit::kSeconds,
                 model::LengthUnit::kFeet),
        UnitCase("HoursAndCentimetres", "(hr) (CM)", model::TimeUnit::kHours,
                 model::LengthUnit::kCentimetres),
        UnitCase("DaysAndMetres", "(day) (m)", model::TimeUnit::kDays, model::LengthUnit::kMetres),
        UnitCase("FeetIsTestedBeforeInches", "(in) (ft) (day) (sec)", model::TimeUnit::kSeconds,
                 model::LengthUnit::kFeet),
        UnitCase("InchesBeforeMetres", "(m) (in)", model::TimeUnit::kSeconds,
                 model::LengthUnit::kInches),
        OpenCase{"LeInOtherCases",
                 InputFile("1 1 1 1 1 1\r\n\r\n0\r\n\r\n", "H LE Lw"),
                 {},
                 [](const model::Session& s) { EXPECT_EQ(s.record.Text(TextKey::H), "1"); }},
        OpenCase{"LineFiveStartingWithLeIsNotRecognised",
                 InputFile("1 1 1 1 1 1\r\n\r\n0\r\n\r\n", "Le H Lw"),
                 {kNotRecognised},
                 ExpectUntouched},
        OpenCase{"LineFiveWithoutLeIsNotRecognised",
                 InputFile("1 1 1 1 1 1\r\n", "H Lw rc"),
                 {kNotRecognised},
                 ExpectUntouched},
        OpenCase{"FourLinesAreNotRecognised",
                 "a\r\nb\r\nc\r\n Le \r\n",
                 {kNotRecognised},
                 ExpectUntouched},
        OpenCase{"EmptyFileIsNotRecognised", "", {kNotRecognised}, ExpectUntouched},
        OpenCase{"MagicTextInLowerCaseAmidOtherText",
                 "junk quenzo project file junk\r\n\"SITEID\",\"SITENAME\",\"project\"\r\n",
                 {},
                 [](const model::Session& s) {
                   // The marking text is found in lower case and amid other words. The file name
                   // ends in .in, so the content and not the extension decides how it is read.
                   EXPECT_EQ(s.record.Text(TextKey::SITENAME), "project");
                 }},
        OpenCase{"FileEndingBeforeItsReadings",
                 InputFile("10 5 8 0.083 0.25 0.3\r\n\r\n3\r\n(min)\r\n1 2 1\r\n3 4"),
                 {"62 Input past end of file"},
                 [](const model::Session& s) {
                   // Geometry and units were complete before the data ran out, and they stay.
                   EXPECT_EQ(s.record.Text(TextKey::DW), "0.5");
                   EXPECT_EQ(s.record.Choice(ChoiceKey::TIMEUNITS),
                             model::ListIndex(model::TimeUnit::kMinutes));
                   // Three readings were announced, and the second one lacks its weight. Even the
                   // complete first one is missing, so readings are stored only once all of them
                   // have been read. A project file cut short keeps its earlier readings instead.
                   EXPECT_TRUE(Readings(s).empty());
                   EXPECT_EQ(s.record.ReadingRows(), 50);
                   EXPECT_TRUE(s.record.ignore_list.empty());
                 }},
        OpenCase{"NonNumericGeometryValue",
                 InputFile("10 5 eight 1 1 1\r\n"),
                 {"13 Type mismatch"},
                 [](const model::Session& s) {
                   // 10 was read before the faulty third number but is not stored: the geometry is
                   // taken over as a whole or not at all.
                   EXPECT_EQ(s.record.Text(TextKey::H), "");
                   // A stored porosity of 1 would have given 100 here.
                   EXPECT_EQ(s.record.Text(TextKey::DP), "0");
                   // The heading lines come before the geometry and keep their effect.
                   EXPECT_EQ(s.record.Text(TextKey::TITLE0), "Slug test title");
                 }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(InputFileOpeningTest, ACancelledDialogChangesNothing) {
  toolkit::HeadlessDesktop desktop;
  model::Session session;
  session.record.Text(TextKey::SITENAME) = "current project";
  // A name of nothing but blanks counts as a cancelled dialog, so no message is shown either.
  desktop.ScriptFileName("   ");
  actions::OpenProjectOrInputFile(session, desktop);
  ExpectUntouched(session);
  EXPECT_TRUE(desktop.Messages().empty());
}

TEST(InputFileOpeningTest, AFileThatCannotBeOpenedGivesTheCommonFaultMessage) {
  testing::TemporaryFolder folder;
  toolkit::HeadlessDesktop desktop;
  model::Session session;
  session.record.Text(TextKey::SITENAME) = "current project";
  // A FIFO is no file to read: opening it must not wait for a writer.
  const std::string fifo = folder.File("fifo.qz2");
  // Stops the test if the FIFO cannot be made, as the third opening would otherwise report a
  // missing file.
  ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
  // The three names are used up in this order, one for each opening: a missing file, a folder and
  // the FIFO.
  desktop.ScriptFileName(folder.File("missing.qz2"));
  desktop.ScriptFileName(folder.path());
  desktop.ScriptFileName(fifo);
  for (int open = 0; open < 3; ++open) {
    EXPECT_EQ(actions::OpenProjectOrInputFile(session, desktop).ending, actions::Ending::kStopped);
  }
  // Has to stop the test on a wrong count, because the lines below index into the list.
  ASSERT_EQ(desktop.Messages().size(), 3u);
  EXPECT_EQ(desktop.Messages()[0].text, "53 File not found");
  EXPECT_EQ(desktop.Messages()[1].text, "75 Path/File access error");
  EXPECT_EQ(desktop.Messages()[2].text, "75 Path/File access error");
  // One session goes through all three failures, so a change made by any of them would show here.
  ExpectUntouched(session);
}

TEST(InputFileOpeningTest, SaveAfterOpeningAnInputFileWritesAProjectFileThere) {
  testing::TemporaryFolder folder;
  const std::string path = folder.File("test.in");
  // No site name is set first, since this test is about what the file itself brings in.
  testing::WriteBytes(path, InputFile(kReadings));
  toolkit::HeadlessDesktop desktop;
  model::Session session;
  desktop.ScriptFileName(path);
  actions::OpenProjectOrInputFile(session, desktop);
  quenzo::testing::SavedAsking(desktop, session, session.project_file_path);
  const std::string bytes = testing::ReadBytes(path);
  // The saved file replaces the input file under the same name and now starts with the project
  // header.
  EXPECT_TRUE(bytes.starts_with("\"QUENZO PROJECT FILE\"\r\n\"VERSION\",\"3.0\"\r\n"));
  // The time is saved in its rewritten form. It has to match the text inside the ignored point
  // below, which begins with the same 1E-05.
  EXPECT_NE(bytes.find("\"RECDATA\",\"DATAPOINT\",\"1E-05\",\"1.5\"\r\n"), std::string::npos);
  EXPECT_NE(bytes.find("\"LSWEIGHT\",\"1E-051.5\"\r\n"), std::string::npos);

  // A new session makes sure that the values compared below come from the saved file.
  model::Session reopened;
  desktop.ScriptFileName(path);
  actions::OpenProjectOrInputFile(reopened, desktop);
  // Comparing the complete sets also covers fields that no case checks by name.
  EXPECT_EQ(reopened.record.texts, session.record.texts);
  EXPECT_EQ(reopened.record.choices, session.record.choices);
  EXPECT_EQ(reopened.record.ignore_list, session.record.ignore_list);
  // Only filled rows are compared, so the result does not depend on blank rows or on the size of
  // the table.
  EXPECT_EQ(Readings(reopened), Readings(session));
  EXPECT_TRUE(desktop.Messages().empty());
}

}  // namespace
}  // namespace quenzo::files
