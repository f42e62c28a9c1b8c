/*
 * Checks what ResetProject leaves of a session in use, and how SelectChoice validates an index and
 * redisplays K. The fixture fills the record, the grids, the analysis and the window state with
 * values a reset must replace, so that anything left over shows up. The reset and choice tests
 * pass the operation and a headless desktop to Shown, then look at the session and at the messages
 * the desktop collected. The last test pins how ReadingKey joins two texts.
 */
#include "model/reset_project.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "model/choice_selection.h"
#include "model/fault.h"
#include "model/project_record.h"
#include "support/shown_boxes.h"
#include "toolkit/headless_desktop.h"

namespace quenzo::model {
namespace {

class ResetProjectTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Each field gets a text of its own ("old 0", "old 1" and so on), so a kept field must hold
    // its own text and not merely some old one.
    for (int i = 0; i < kTextKeyCount; ++i) session_.record.texts[i] = "old " + std::to_string(i);
    // Both the 200 rows and the current cell at row 120 lie beyond the 50 rows a reset leaves, so
    // the grid has to shrink and its current cell has to move back inside.
    session_.record.readings.SetRows(200);
    session_.record.readings.SetCell(7, kReadingTimeColumn, "3");
    session_.record.readings.SetCurrent({120, 2});
    session_.record.ignore_list = {"112", "211"};
    session_.project_file_path = "/tmp/x.qz2";
    session_.window_title = WindowTitleFor("/tmp/x.qz2");
    session_.selected_panel = Panel::kComputeConductivity;
    session_.computed_k_label = "0.816";
    RecoveryTable shown;
    shown.points.resize(9);
    shown.y_text_count = 9;
    // Both point grids are filled from nine points, so that their two rows after the reset are a
    // real change.
    session_.check_grid.Show(shown);
    session_.weight_grid.Fill(shown);
    session_.weight_grid.SetMark(3, "Ignore");
    session_.analysis.recovery.points.resize(3);
    session_.plot_shown = true;
  }

  Session session_;
  toolkit::HeadlessDesktop desktop_;
};

TEST_F(ResetProjectTest, KeepsOnlyTheConsultantFieldsAndSetsTheDefaults) {
  quenzo::testing::Shown(desktop_, ResetProject(session_));
  const ProjectRecord& record = session_.record;
  for (int i = 0; i < kTextKeyCount; ++i) {
    const auto key = static_cast<TextKey>(i);
    const auto consultant = ConsultantKeys();
    // A key's place in the consultant list alone decides what is expected of it, so the loop
    // covers every text key without naming the kept ones here.
    const bool kept = std::find(consultant.begin(), consultant.end(), key) != consultant.end();
    if (kept) {
      EXPECT_EQ(record.Text(key), "old " + std::to_string(i)) << KeyName(key);
    } else if (key == TextKey::DP) {
      // DP is the one text field with a default of its own; the others that are not kept become
      // empty.
      EXPECT_EQ(record.Text(key), "0");
    } else {
      EXPECT_EQ(record.Text(key), "") << KeyName(key);
    }
  }
  EXPECT_EQ(record.Choice(ChoiceKey::VERMEASUNITS), ListIndex(LengthUnit::kFeet));
  EXPECT_EQ(record.Choice(ChoiceKey::RADMEASUNITS), ListIndex(LengthUnit::kInches));
  EXPECT_EQ(record.Choice(ChoiceKey::PICSELECT), 1);
  EXPECT_EQ(record.Choice(ChoiceKey::WATERUNITS), ListIndex(LengthUnit::kFeet));
  EXPECT_EQ(record.Choice(ChoiceKey::TIMEUNITS), ListIndex(TimeUnit::kSeconds));
  EXPECT_EQ(record.Choice(ChoiceKey::HEADMEASMETHOD), ListIndex(MeasurementMethod::kDepth));
  EXPECT_EQ(record.Choice(ChoiceKey::SLUGTESTTYPE), ListIndex(SlugTestType::kRisingHead));
  EXPECT_EQ(record.Choice(ChoiceKey::KLENGTHUNITS), ListIndex(LengthUnit::kMetres));
  EXPECT_EQ(record.Choice(ChoiceKey::KTIMEUNITS), ListIndex(TimeUnit::kDays));
  EXPECT_TRUE(record.ignore_list.empty());
  EXPECT_TRUE(desktop_.Messages().empty());
}

TEST_F(ResetProjectTest, EmptiesTheGridsAndTheWindowState) {
  quenzo::testing::Shown(desktop_, ResetProject(session_));
  const auto& readings = session_.record.readings;
  ASSERT_EQ(session_.record.ReadingRows(), 50);
  for (int row = 1; row <= 50; ++row) {
    // Column 0 holds the row number and outlives the emptying: row 7 still reads "7" while its
    // time and level are blank.
    EXPECT_EQ(readings.Cell(row, 0), std::to_string(row));
    EXPECT_EQ(session_.record.TimeText(row), "");
    EXPECT_EQ(session_.record.LevelText(row), "");
  }
  EXPECT_EQ(readings.Current(), (toolkit::CellPosition{1, 1}));
  EXPECT_EQ(session_.check_grid.Rows(), 2);
  EXPECT_EQ(session_.check_grid.CellText(1, 0), "1");
  EXPECT_EQ(session_.weight_grid.Rows(), 2);
  EXPECT_EQ(session_.weight_grid.CellText(1, kWeightMarkColumn), "");
  EXPECT_EQ(session_.project_file_path, "");
  EXPECT_EQ(session_.window_title, "Quenzo: Bouwer-Rice Slug Test Analysis");
  EXPECT_EQ(session_.selected_panel, Panel::kSiteIdentification);
  EXPECT_TRUE(session_.analysis.recovery.points.empty());
  // The K display is redisplayed by the K unit selection and then emptied.
  EXPECT_EQ(session_.computed_k_label, "");
  EXPECT_FALSE(session_.plot_shown);
}

TEST_F(ResetProjectTest, AKTooLargeToShowIsReportedByAKUnitAndNotByTheReset) {
  // Redisplaying a K too large for single precision traps its own overflow;
  // the reset forgets that K before it selects the K units, so the next
  // project's display neither shows nor redisplays it.
  session_.analysis.k_cm_per_s = 1e300;
  session_.SetResults(ResultsState::kCurrent);
  quenzo::testing::Shown(desktop_, SelectChoice(session_, ChoiceKey::KTIMEUNITS, ListIndex(TimeUnit::kMinutes)));
  ASSERT_EQ(desktop_.MessageTexts(), std::vector<std::string>{"6 Overflow"});
  EXPECT_EQ(desktop_.Messages()[0].title, "Quenzo");
  quenzo::testing::Shown(desktop_, ResetProject(session_));
  // Still the one message of the unit selection above; the reset has added none.
  EXPECT_EQ(desktop_.Messages().size(), 1u);
  EXPECT_EQ(session_.computed_k_label, "");
  EXPECT_EQ(session_.Results(), ResultsState::kNone);
  EXPECT_EQ(session_.analysis.k_cm_per_s, 0);
  EXPECT_EQ(session_.record.Text(TextKey::TITLE0), "");
}

TEST(SelectChoiceTest, ValidatesTheIndexAgainstItsList) {
  Session session;
  toolkit::HeadlessDesktop desktop;
  EXPECT_THROW(quenzo::testing::Shown(desktop, SelectChoice(session, ChoiceKey::WATERUNITS, 4)), Fault);
  EXPECT_THROW(quenzo::testing::Shown(desktop, SelectChoice(session, ChoiceKey::HEADMEASMETHOD, 3)), Fault);
  // PICSELECT has to have a choice: 0 is refused and so is no selection, and a reset sets it to 1.
  EXPECT_THROW(quenzo::testing::Shown(desktop, SelectChoice(session, ChoiceKey::PICSELECT, 0)), Fault);
  EXPECT_THROW(quenzo::testing::Shown(desktop, SelectChoice(session, ChoiceKey::PICSELECT, kNoSelection)), Fault);
  // The test type, in contrast, may be left unselected, and that state is stored in the record.
  EXPECT_NO_THROW(quenzo::testing::Shown(desktop, SelectChoice(session, ChoiceKey::SLUGTESTTYPE, kNoSelection)));
  EXPECT_EQ(session.record.Choice(ChoiceKey::SLUGTESTTYPE), kNoSelection);
}

TEST(SelectChoiceTest, AKUnitRedisplaysTheKOfTheLastRun) {
  Session session;
  toolkit::HeadlessDesktop desktop;
  quenzo::testing::Shown(desktop, ResetProject(session));
  session.analysis.k_cm_per_s = 1e-3;
  session.SetResults(ResultsState::kCurrent);
  // The two units are chosen one after the other, so the label passes through feet per day, the
  // reset having set days, before it reaches feet per minute.
  quenzo::testing::Shown(desktop, SelectChoice(session, ChoiceKey::KLENGTHUNITS, ListIndex(LengthUnit::kFeet)));
  quenzo::testing::Shown(desktop, SelectChoice(session, ChoiceKey::KTIMEUNITS, ListIndex(TimeUnit::kMinutes)));
  // 1e-3 cm/s × 60 s/min ÷ 30.48 cm/ft = 0.0019685 ft/min, shown with three significant digits.
  EXPECT_EQ(session.computed_k_label, "0.00197");
  EXPECT_FALSE(desktop.Waiting());
}

TEST(ReadingKeyTest, JoinsTrimmedTextsWithoutSeparator) {
  // This pair and the next differ but give the same key, since nothing marks where the first text
  // ends; the pair cannot be read back from its key.
  EXPECT_EQ(ReadingKey(" 1.5 ", "2.3"), "1.52.3");
  EXPECT_EQ(ReadingKey("1.52", " .3 "), "1.52.3");
  EXPECT_EQ(ReadingKey("", " 4 "), "4");
}

}  // namespace
}  // namespace quenzo::model
