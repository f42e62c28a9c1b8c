/*
 * Round-trips project files through the real save and open paths: a session is filled, saved to a
 * temporary folder, then opened into a second, fresh session, and the two records are compared.
 * Trimming makes the comparison uneven on purpose, since padded values and blank rows do not come
 * back as typed. The headless desktop stands between test and program: it takes the scripted file
 * name before an open and collects the message boxes, whose absence shows a step went through
 * quietly. A last test breaks a record to check that a failed save spares the earlier file.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "actions/menu_commands.h"
#include "files/project_file_writer.h"
#include "files/temporary_folder.h"
#include "model/choice_selection.h"
#include "model/list_entries.h"
#include "model/plain_text.h"
#include "model/reset_project.h"
#include "model/units.h"
#include "support/shown_boxes.h"
#include "toolkit/headless_desktop.h"

namespace quenzo::files {
namespace {

using model::ChoiceKey;
using model::TextKey;
using testing::ReadBytes;
using testing::TemporaryFolder;

using Rows = std::vector<std::pair<std::string, std::string>>;

// Every field set, with blanks around some values, blanks and commas inside
// others, a quote, accented letters, the middle title empty, a duplicate
// ignored point, rows with one cell only and blank rows between readings.
void FillEveryField(model::Session& session, toolkit::Desktop& desktop) {
  // The reset has to come first, because the assignments and selections below are laid over the
  // state it leaves.
  quenzo::testing::Shown(desktop, model::ResetProject(session));
  model::ProjectRecord& record = session.record;
  // The padding matters to the comparisons below: LUSTNO goes in as "  1234  " and is expected
  // back as "1234", while TESTBY2 and TITLE1 hold blanks alone and are expected back empty. Commas
  // and quotes inside values test the quoting of the file's fields.
  const std::vector<std::pair<TextKey, std::string>> texts{
      {TextKey::LUSTNO, "  1234  "},
      {TextKey::USTNO, "U-77"},
      {TextKey::SITENAME, "Café Zürich, Main Street"},
      {TextKey::SITEADD, "12 \"Old\" Mill Road"},
      {TextKey::SITECITY, "Saint-Étienne"},
      {TextKey::SITESTATE, "ND"},
      {TextKey::SITEZIP, "58501"},
      {TextKey::RPNAME, "  Müller & Søn "},
      {TextKey::RPADD, "1 Elm St., Suite 4"},
      {TextKey::RPCITY, "Bismarck"},
      {TextKey::RPSTATE, "ND"},
      {TextKey::RPZIP, "58502"},
      {TextKey::RPJOBNUM, "J-2024/17"},
      {TextKey::CFNAME, "Groundwater Consultants, Inc."},
      {TextKey::CFADD, "400 Ñandú Ave"},
      {TextKey::CFCITY, "Fargo"},
      {TextKey::CFSTATE, "ND"},
      {TextKey::CFZIP, "58102"},
      {TextKey::CGWPNAME, "José Pérez"},
      {TextKey::CGWPNUM, "CGWP-0042"},
      {TextKey::WELLLABEL, "MW-3"},
      {TextKey::TESTDATE, "06/14/2024"},
      {TextKey::TESTBY1, "A. Smith"},
      {TextKey::TESTBY2, "   "},
      {TextKey::TESTBY3, "C. Jones"},
      {TextKey::ANAYSBY, "D. Brown"},
      {TextKey::SLUGVOLUME, "1.5"},
      {TextKey::H, "20"},
      {TextKey::LW, "10"},
      {TextKey::LE, " 5 "},
      {TextKey::DW, "8"},
      {TextKey::DC, "2"},
      {TextKey::DP, "30"},
      {TextKey::PRESLUG, "10.25 "},
      {TextKey::TITLE0, "Slug test at MW-3, falling head"},
      {TextKey::TITLE1, "  "},
      {TextKey::TITLE2, "Cost €5 — «draft»"},
  };
  for (const auto& [key, text] : texts) record.Text(key) = text;
  // Selections go through SelectChoice rather than straight into the record, so each one passes
  // through the model's own handling of a choice, and Shown deals with what that returns.
  quenzo::testing::Shown(desktop, model::SelectChoice(session, ChoiceKey::VERMEASUNITS,
                      model::ListIndex(model::LengthUnit::kFeet)));
  quenzo::testing::Shown(desktop, model::SelectChoice(session, ChoiceKey::RADMEASUNITS,
                      model::ListIndex(model::LengthUnit::kInches)));
  quenzo::testing::Shown(desktop, model::SelectChoice(session, ChoiceKey::PICSELECT, 2));
  quenzo::testing::Shown(desktop, model::SelectChoice(session, ChoiceKey::TIMEUNITS,
                      model::ListIndex(model::TimeUnit::kMinutes)));
  quenzo::testing::Shown(desktop, model::SelectChoice(session, ChoiceKey::WATERUNITS,
                      model::ListIndex(model::LengthUnit::kMetres)));
  quenzo::testing::Shown(desktop, model::SelectChoice(session, ChoiceKey::HEADMEASMETHOD,
                      model::ListIndex(model::MeasurementMethod::kHead)));
  quenzo::testing::Shown(desktop, model::SelectChoice(session, ChoiceKey::SLUGTESTTYPE,
                      model::ListIndex(model::SlugTestType::kFallingHead)));
  quenzo::testing::Shown(desktop, model::SelectChoice(session, ChoiceKey::KTIMEUNITS,
                      model::ListIndex(model::TimeUnit::kHours)));
  quenzo::testing::Shown(desktop, model::SelectChoice(session, ChoiceKey::KLENGTHUNITS,
                      model::ListIndex(model::LengthUnit::kCentimetres)));
  // Seven rows, of which the second and the fifth are blank in both cells once trimmed. Those two
  // are dropped by a save and open, while rows with a single filled cell stay, so five readings
  // come back.
  const Rows rows{{"0.5", "12"}, {"", ""},       {" 1 ", "11.5"}, {"1.5", ""},
                  {"  ", " "},   {"", "10.75"}, {"2", "10.5"}};
  // Grid rows count from 1 and the vector from 0, hence the row - 1 below.
  for (int row = 1; row <= static_cast<int>(rows.size()); ++row) {
    record.readings.SetCell(row, model::kReadingTimeColumn, rows[row - 1].first);
    record.readings.SetCell(row, model::kReadingLevelColumn, rows[row - 1].second);
  }
  // The repeated "0.512" must survive: the round trip compares this list entry by entry, so
  // merging duplicates or sorting would fail it.
  record.ignore_list = {"0.512", "0.512", "210.5"};
}

// Takes in every grid row, empty ones included, so the size of the result equals ReadingRows().
// Comparing it with a list of fifty pairs therefore checks the row count as well as the texts.
Rows ReadingsOf(const model::ProjectRecord& record) {
  Rows rows;
  for (int row = 1; row <= record.ReadingRows(); ++row) {
    rows.emplace_back(record.TimeText(row), record.LevelText(row));
  }
  return rows;
}

TEST(ProjectFileRoundTripTest, WritesTheExpectedBytesAndReadsBackAnEqualRecord) {
  toolkit::HeadlessDesktop desktop;
  model::Session saved;
  FillEveryField(saved, desktop);
  TemporaryFolder folder;
  const std::string path = folder.File("every field.qz2");

  quenzo::testing::SavedAsking(desktop, saved, path);

  EXPECT_TRUE(desktop.Messages().empty());
  EXPECT_EQ(saved.project_file_path, path);
  EXPECT_EQ(saved.window_title, "Quenzo: Bouwer-Rice Slug Test Analysis/ " + path);
  // Comparing with a stored file pins the format itself. A round trip alone would still pass if
  // writer and reader changed together in the same way.
  EXPECT_EQ(ReadBytes(path), ReadBytes(QUENZO_FIXTURE_DIR "/files/every_field.qz2"));

  model::Session opened;
  // Opening must replace this text: the loop over the keys below expects CFNAME to equal the saved
  // session's value, so a leftover here would fail it.
  opened.record.Text(TextKey::CFNAME) = "kept only by New Project";
  // The file name is queued before the open command runs, because the command asks the desktop for
  // it while it runs.
  desktop.ScriptFileName(path);
  actions::OpenProjectOrInputFile(opened, desktop);

  EXPECT_TRUE(desktop.Messages().empty());
  EXPECT_EQ(opened.project_file_path, path);
  EXPECT_EQ(opened.window_title, saved.window_title);
  // Walks the whole key range, so a text key added to the enumeration and counted in kTextKeyCount
  // is compared without a change here. The saved side is trimmed first because the session keeps
  // the blanks that were typed and the file does not.
  for (int key = 0; key < model::kTextKeyCount; ++key) {
    const auto text_key = static_cast<TextKey>(key);
    EXPECT_EQ(opened.record.Text(text_key), model::Trimmed(saved.record.Text(text_key)))
        << model::KeyName(text_key);
  }
  EXPECT_EQ(opened.record.choices, saved.record.choices);
  EXPECT_EQ(opened.record.ignore_list, saved.record.ignore_list);
  // The blank rows are closed up rather than kept as gaps: " 1 ", typed in row 3, comes back as
  // "1" in row 2.
  Rows expected{{"0.5", "12"}, {"1", "11.5"}, {"1.5", ""}, {"", "10.75"}, {"2", "10.5"}};
  // Pads the five readings with empty pairs up to the fifty rows a short file opens with.
  expected.resize(50);
  EXPECT_EQ(ReadingsOf(opened.record), expected);
  // Column 0 carries the row's own number, so the last row must be labelled too.
  EXPECT_EQ(opened.record.readings.Cell(50, 0), "50");
}

TEST(ProjectFileRoundTripTest, AProjectWithoutReadingsWritesNoDataPointAndOpensWithFiftyRows) {
  toolkit::HeadlessDesktop desktop;
  model::Session saved;
  quenzo::testing::Shown(desktop, model::ResetProject(saved));
  TemporaryFolder folder;
  const std::string path = folder.File("empty.qz2");
  quenzo::testing::SavedAsking(desktop, saved, path);
  const std::string bytes = ReadBytes(path);
  EXPECT_EQ(bytes.find("DATAPOINT"), std::string::npos);
  EXPECT_EQ(bytes.find("TITLE"), std::string::npos);
  // The search text spans three lines, so it also proves that nothing, such as an ignored point,
  // stands between the last unit record and the end marker.
  EXPECT_NE(bytes.find("\"PLOTINFO\",\"KTIMEUNITS\",3\r\n\"PLOTINFO\",\"KLENGTHUNITS\",3\r\n"
                       "\"END OF FILE\"\r\n"),
            std::string::npos);

  model::Session opened;
  desktop.ScriptFileName(path);
  actions::OpenProjectOrInputFile(opened, desktop);
  EXPECT_EQ(opened.record.ReadingRows(), 50);
  EXPECT_EQ(ReadingsOf(opened.record), Rows(50));
  EXPECT_TRUE(desktop.Messages().empty());
}

TEST(ProjectFileRoundTripTest, ThirtyReadingsOpenWithFiftyFiveRows) {
  toolkit::HeadlessDesktop desktop;
  model::Session saved;
  quenzo::testing::Shown(desktop, model::ResetProject(saved));
  // Filling the time column alone is enough, since a row with one filled cell counts as a reading.
  for (int row = 1; row <= 30; ++row) {
    saved.record.readings.SetCell(row, model::kReadingTimeColumn, std::to_string(row));
  }
  TemporaryFolder folder;
  quenzo::testing::SavedAsking(desktop, saved, folder.File("thirty.qz2"));
  model::Session opened;
  desktop.ScriptFileName(folder.File("thirty.qz2"));
  actions::OpenProjectOrInputFile(opened, desktop);
  // Thirty readings plus 25 spare rows make 55. With five readings the same sum is 30, and the
  // grid opens with fifty rows instead, as the first test shows.
  EXPECT_EQ(opened.record.ReadingRows(), 55);
  EXPECT_EQ(opened.record.TimeText(30), "30");
  // Row 31 is the first spare row, so the readings must stop exactly at row 30.
  EXPECT_EQ(opened.record.TimeText(31), "");
  EXPECT_EQ(opened.record.readings.Cell(55, 0), "55");
}

// A list with no selection is saved as an empty name and -1, and opens
// with no selection again; the readings stay in the file.
TEST(ProjectFileRoundTripTest, AListWithNoSelectionRoundTrips) {
  // Each key is paired with the exact line expected in the file, section name and line end
  // included, so a record written under another section fails as well.
  const std::vector<std::pair<ChoiceKey, std::string>> lists{
      {ChoiceKey::VERMEASUNITS, "\"WELLGEO\",\"VERMEASUNITS\",\"\",-1\r\n"},
      {ChoiceKey::RADMEASUNITS, "\"WELLGEO\",\"RADMEASUNITS\",\"\",-1\r\n"},
      {ChoiceKey::TIMEUNITS, "\"RECDATA\",\"TIMEUNITS\",\"\",-1\r\n"},
      {ChoiceKey::WATERUNITS, "\"RECDATA\",\"WATERUNITS\",\"\",-1\r\n"},
      {ChoiceKey::HEADMEASMETHOD, "\"RECDATA\",\"HEADMEASMETHOD\",\"\",-1\r\n"},
      {ChoiceKey::SLUGTESTTYPE, "\"RECDATA\",\"SLUGTESTTYPE\",\"\",-1\r\n"},
  };
  // Desktop, session and folder are made anew for each list, so messages or a cleared selection
  // from one pass cannot affect the next.
  for (const auto& [key, record_line] : lists) {
    SCOPED_TRACE(record_line);
    toolkit::HeadlessDesktop desktop;
    model::Session saved;
    FillEveryField(saved, desktop);
    quenzo::testing::Shown(desktop, model::SelectChoice(saved, key, model::kNoSelection));
    TemporaryFolder folder;
    const std::string path = folder.File("p.qz2");
    quenzo::testing::SavedAsking(desktop, saved, path);
    const std::string bytes = ReadBytes(path);
    EXPECT_NE(bytes.find(record_line), std::string::npos);
    // The level before the slug and the last reading must still be written, which shows that an
    // empty selection does not cut the file short. The trailing blank of "10.25 " is gone by then.
    EXPECT_NE(bytes.find("\"RECDATA\",\"PRESLUG\",\"10.25\"\r\n"), std::string::npos);
    EXPECT_NE(bytes.find("\"RECDATA\",\"DATAPOINT\",\"2\",\"10.5\"\r\n"), std::string::npos);

    model::Session opened;
    desktop.ScriptFileName(path);
    actions::OpenProjectOrInputFile(opened, desktop);
    EXPECT_TRUE(desktop.Messages().empty());
    EXPECT_EQ(opened.record.choices, saved.record.choices);
    // Saving the opened session over the same path must give identical bytes: values already
    // trimmed and rows already closed up have nothing further to lose.
    quenzo::testing::SavedAsking(desktop, opened, path);
    EXPECT_EQ(ReadBytes(path), bytes);
  }
}

// A section that faults (here an index no list holds, which only a bug
// could leave in the record) is reported, and the file that was opened
// keeps its readings: nothing replaces it.
TEST(ProjectFileRoundTripTest, ASaveWithAFaultInASectionLeavesThePreviousFileAsItWas) {
  toolkit::HeadlessDesktop desktop;
  model::Session session;
  FillEveryField(session, desktop);
  TemporaryFolder folder;
  const std::string path = folder.File("p.qz2");
  quenzo::testing::SavedAsking(desktop, session, path);
  const std::string previous = ReadBytes(path);

  // Written straight into the record, past SelectChoice, to plant an index outside the list.
  session.record.Choice(ChoiceKey::HEADMEASMETHOD) = 7;
  // The check mark would normally raise the question about characters the file cannot hold.
  // Exactly one message is expected, so the fault is reported without that question being asked.
  session.record.Text(TextKey::SITENAME) = "not saved \u2713";
  quenzo::testing::SavedAsking(desktop, session, path);

  ASSERT_EQ(desktop.Messages().size(), 1u);
  EXPECT_EQ(desktop.Messages()[0].text, "9 Subscript out of range");
  EXPECT_EQ(ReadBytes(path), previous);
  // The folder must list the project file alone, so a failed save may not leave a partial or
  // temporary file beside it.
  EXPECT_EQ(folder.Names(), std::set<std::string>{"p.qz2"});
  EXPECT_EQ(session.project_file_path, path);
  EXPECT_FALSE(desktop.Waiting());
}

}  // namespace
}  // namespace quenzo::files
