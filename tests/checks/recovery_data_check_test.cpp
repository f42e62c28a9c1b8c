/*
 * Checks how CheckRecoveryData turns the entries of a project record into a recovery table. Each
 * test starts from a complete, valid run, changes some entries, calls Check and then looks at the
 * outcome, the table and the record, because the check trims texts in the record as it reads them.
 * Rows are taken in order up to the first problem, and the points read before it stay in the
 * table. Bad data comes back as a message in the outcome, while a number too large to represent
 * also puts a box on the desktop.
 */
#include "checks/recovery_data_check.h"

#include <string>

#include <gtest/gtest.h>

#include "model/list_entries.h"
#include "model/session.h"
#include "model/units.h"
#include "support/complete_run.h"
#include "support/shown_boxes.h"
#include "toolkit/headless_desktop.h"

namespace quenzo::checks {
namespace {

using model::TextKey;

class RecoveryDataCheck : public ::testing::Test {
 protected:
  void SetUp() override { testing::FillCompleteRun(session_, desktop_); }

  // CheckRecoveryData runs first, and its result then goes through Shown together with the
  // desktop, where the tests look for the box of a fault.
  model::Outcome Check() { return quenzo::testing::Shown(desktop_, CheckRecoveryData(session_.record, Table())); }
  // The table belongs to the session and outlives a call, so a test can plant old values and see
  // whether the check replaces them.
  model::RecoveryTable& Table() { return session_.analysis.recovery; }
  // Rows count from 1, as in the messages. The result is a view, so read it before changing the
  // grid again.
  std::string_view Time(int row) const { return session_.record.TimeText(row); }
  std::string_view Level(int row) const { return session_.record.LevelText(row); }

  toolkit::HeadlessDesktop desktop_;
  model::Session session_;
};

TEST_F(RecoveryDataCheck, KeepsSettingsAndReadings) {
  session_.record.Choice(model::ChoiceKey::SLUGTESTTYPE) =
      model::ListIndex(model::SlugTestType::kFallingHead);
  session_.record.Choice(model::ChoiceKey::WATERUNITS) =
      model::ListIndex(model::LengthUnit::kMetres);
  ASSERT_EQ(Check(), model::Outcome{});
  const model::RecoveryTable& t = Table();
  EXPECT_EQ(t.method, model::MeasurementMethod::kDepth);
  EXPECT_EQ(t.test_type, model::SlugTestType::kFallingHead);
  EXPECT_EQ(t.time_unit, model::TimeUnit::kMinutes);
  EXPECT_EQ(t.level_unit, model::LengthUnit::kMetres);
  EXPECT_EQ(t.preslug_text, "10");
  EXPECT_EQ(t.preslug_value, 10);
  // An ASSERT, because the lines below index points[2] and must not run on a shorter table.
  ASSERT_EQ(t.points.size(), 3u);
  EXPECT_EQ(model::TimeText(t, t.points[2]), "1.5");
  EXPECT_EQ(t.points[2].time, 1.5);
  EXPECT_EQ(model::ReadingText(t, t.points[2]), "10.5");
  EXPECT_EQ(t.points[2].reading, 10.5);
}

TEST_F(RecoveryDataCheck, WritesTheTrimmedTextsBack) {
  session_.record.Text(TextKey::PRESLUG) = "  10.00 ";
  // Row 2 holds only blanks: its cells become empty and it yields no point, so row 3 ends up as
  // points[1].
  testing::SetReadings(session_, {{" 0.5", "12 "}, {"  ", " "}, {"  1 ", " 11 "}});
  ASSERT_EQ(Check().flag, model::kFine);
  // Only the blanks go. The text is not rewritten from its number, so the zeros of 10.00 survive.
  EXPECT_EQ(session_.record.Text(TextKey::PRESLUG), "10.00");
  EXPECT_EQ(Table().preslug_text, "10.00");
  EXPECT_EQ(Time(1), "0.5");
  EXPECT_EQ(Level(1), "12");
  EXPECT_EQ(Time(2), "");
  EXPECT_EQ(Level(2), "");
  EXPECT_EQ(Time(3), "1");
  EXPECT_EQ(Level(3), "11");
  ASSERT_EQ(Table().points.size(), 2u);
  EXPECT_EQ(model::TimeText(Table(), Table().points[1]), "1");
  EXPECT_EQ(model::ReadingText(Table(), Table().points[1]), "11");
}

TEST_F(RecoveryDataCheck, MethodYNeitherReadsNorTrimsThePreSlugCondition) {
  session_.record.Choice(model::ChoiceKey::HEADMEASMETHOD) =
      model::ListIndex(model::MeasurementMethod::kChangeInHead);
  // Old values are planted to show that this method clears the table's pre-slug text and number,
  // while the record keeps its untrimmed " 12 ".
  Table().preslug_text = "old";
  Table().preslug_value = 3;
  session_.record.Text(TextKey::PRESLUG) = " 12 ";
  ASSERT_EQ(Check().flag, model::kFine);
  EXPECT_EQ(session_.record.Text(TextKey::PRESLUG), " 12 ");
  EXPECT_EQ(Table().preslug_text, "");
  EXPECT_EQ(Table().preslug_value, 0);
}

TEST_F(RecoveryDataCheck, BlankRowsAnywhereAreSkipped) {
  testing::SetReadings(session_, {{"", ""}, {"1", "12"}, {" ", " "}, {"", ""}, {"2", "11"}});
  ASSERT_EQ(Check().flag, model::kFine);
  ASSERT_EQ(Table().points.size(), 2u);
  EXPECT_EQ(Table().points[0].time, 1);
  EXPECT_EQ(Table().points[1].time, 2);
}

TEST_F(RecoveryDataCheck, StopKeepsWhatWasReadAndLeavesLaterRowsUntouched) {
  // Nine leftover points must not survive: after the stop in row 2 only the point of row 1 may be
  // there.
  Table().points.resize(9);
  testing::SetReadings(session_, {{" 1 ", " 12 "}, {"", " 11 "}, {" 2 ", " 10 "}});
  EXPECT_EQ(Check(), (model::Outcome{model::kError, "Missing Time value in row 2."}));
  ASSERT_EQ(Table().points.size(), 1u);
  EXPECT_EQ(model::ReadingText(Table(), Table().points[0]), "12");
  // The level of the failing row is already trimmed, so both cells of a row are trimmed before a
  // missing time stops the reading. Row 3 keeps its blanks.
  EXPECT_EQ(Level(2), "11");
  EXPECT_EQ(Time(3), " 2 ");
  EXPECT_EQ(Level(3), " 10 ");
}

TEST_F(RecoveryDataCheck, UnrepresentableReadingIsAFaultWithFlag1) {
  // 1e400 is beyond the largest double, about 1.8e308. The pairs put it once in the level and once
  // in the time.
  for (const auto& [time, level] : {std::pair{"1", "1e400"}, std::pair{"1e400", "11"}}) {
    SCOPED_TRACE(std::string(time) + " " + level);
    // Both rounds share one desktop, so without this the second would count two messages.
    desktop_.ClearMessages();
    testing::SetReadings(session_, {{"0.5", "12"}, {time, level}});
    EXPECT_EQ(Check(), (quenzo::testing::FaultShown(model::kError, "6 Overflow")));
    ASSERT_EQ(desktop_.Messages().size(), 1u);
    EXPECT_EQ(desktop_.Messages()[0].text, "6 Overflow");
    EXPECT_EQ(Table().points.size(), 1u);
  }
}

TEST_F(RecoveryDataCheck, UnrepresentablePreSlugIsAFaultWithFlag1) {
  session_.record.Text(TextKey::PRESLUG) = "-1e999";
  EXPECT_EQ(Check(), (quenzo::testing::FaultShown(model::kError, "6 Overflow")));
  ASSERT_EQ(desktop_.Messages().size(), 1u);
  EXPECT_EQ(desktop_.Messages()[0].text, "6 Overflow");
}

TEST_F(RecoveryDataCheck, AMillionRows) {
  constexpr int kRows = 1'000'000;
  toolkit::TextGrid& grid = session_.record.readings;
  // The extra row is row 0, which holds no reading; the readings fill rows 1 to kRows.
  grid.SetRows(kRows + 1);
  for (int row = 1; row <= kRows; ++row) {
    grid.SetCell(row, model::kReadingTimeColumn, std::to_string(row));
    grid.SetCell(row, model::kReadingLevelColumn, row % 2 == 0 ? "11.5" : " 12 ");
  }
  ASSERT_EQ(Check().flag, model::kFine);
  ASSERT_EQ(Table().points.size(), static_cast<std::size_t>(kRows));
  EXPECT_EQ(Table().points.back().time, kRows);
  EXPECT_EQ(Table().points.back().reading, 11.5);
  // Row 999999 is odd, so it was filled with " 12 " and must come back trimmed.
  EXPECT_EQ(Level(kRows - 1), "12");

  // The level of the last row is still there, so this is a missing time and not a blank row. The
  // 999999 rows before it remain as points.
  grid.SetCell(kRows, model::kReadingTimeColumn, "");
  EXPECT_EQ(Check().message, "Missing Time value in row 1000000.");
  EXPECT_EQ(Table().points.size(), static_cast<std::size_t>(kRows - 1));
}

// A table large enough to be read in several blocks at once still ends as
// the reading of one row after the other would: at the first stop in row
// order, whatever a later block met, with the points packed across blank
// rows and the rows trimmed up to the stop only.
TEST_F(RecoveryDataCheck, ALargeTableStopsAtItsFirstProblemInRowOrder) {
  constexpr int kRows = 200'000;
  // Neither this row nor kLate is a multiple of 1000, so neither is blank. The same holds for the
  // rows just before and after them, which the checks at the end rely on.
  constexpr int kEarly = 70'501;
  constexpr int kLate = 190'501;
  struct Case {
    const char* early_time;
    const char* late_time;
    model::Outcome outcome;
    int shown;
  };
  // In the first two cases both rows are bad and the early one must win, whichever of them is the
  // overflow. In the third, 5 is a valid time although the rows before it hold larger ones, so the
  // reading goes on to the late row.
  const Case cases[] = {
      {"-1", "1e400", {model::kError, "Time value in row 70501 must be >= 0."}, 0},
      {"1e400", "x", quenzo::testing::FaultShown(model::kError, "6 Overflow"), 1},
      {"5",
       "x",
       {model::kError,
        "Time value in row 190501 cannot be evaluated as a number. Please re-enter."},
       0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.early_time);
    desktop_.ClearMessages();
    toolkit::TextGrid& grid = session_.record.readings;
    // The grid is filled anew for each case, because the check before has trimmed the rows up to
    // its stop.
    grid.SetRows(kRows + 1);
    int blank_rows_before_early = 0;
    for (int row = 1; row <= kRows; ++row) {
      const bool blank = row % 1000 == 0;
      if (blank && row < kEarly) ++blank_rows_before_early;
      grid.SetCell(row, model::kReadingTimeColumn, blank ? "" : std::to_string(row));
      grid.SetCell(row, model::kReadingLevelColumn, blank ? " " : " 12 ");
    }
    grid.SetCell(kEarly, model::kReadingTimeColumn, c.early_time);
    grid.SetCell(kLate, model::kReadingTimeColumn, c.late_time);

    EXPECT_EQ(Check(), c.outcome);
    EXPECT_EQ(desktop_.Messages().size(), static_cast<std::size_t>(c.shown));
    // The overflow message names no row, so it falls to kEarly, which is where that case stops.
    const int stop = c.outcome.message.find("190501") != std::string::npos ? kLate : kEarly;
    // Rows 1000 to 70000 give 70 blank rows before kEarly, and 71000 to 190000 give 120 more
    // before kLate. So 70501 - 1 - 70 = 70430 points are kept, or 190501 - 1 - 70 - 120 = 190310.
    const int kept = stop - 1 - blank_rows_before_early - (stop == kLate ? 120 : 0);
    ASSERT_EQ(Table().points.size(), static_cast<std::size_t>(kept));
    EXPECT_EQ(Table().points.back().row, stop - 1);
    EXPECT_EQ(model::TimeText(Table(), Table().points.back()), std::to_string(stop - 1));
    EXPECT_EQ(Level(stop), "12");
    EXPECT_EQ(Level(stop + 1), " 12 ");
  }
}

}  // namespace
}  // namespace quenzo::checks
