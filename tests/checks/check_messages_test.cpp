/*
 * Feeds one input at a time to CheckWellGeometry or CheckRecoveryData and compares the flag and
 * the full message with what the case expects. Each MessageCase starts from values that pass and
 * changes the few that matter, so its outcome can be put down to them. The test body fills a
 * session with a complete run, writes the case's texts over it, runs the chosen check on the
 * record and looks at the Outcome. The table at the end covers the limits of each value and which
 * failure is reported when several are present.
 */
#include <array>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "checks/recovery_data_check.h"
#include "checks/well_geometry_check.h"
#include "model/list_entries.h"
#include "model/session.h"
#include "support/complete_run.h"
#include "support/shown_boxes.h"
#include "toolkit/headless_desktop.h"

namespace quenzo::checks {
namespace {

using model::TextKey;

// Tells the test body which of the two checks to run; a case runs one of them, not both.
enum class Check { kWellGeometry, kRecoveryData };

// One input of either check and the outcome it must give. The defaults are
// the worked example, which both checks accept.
struct MessageCase {
  // The label becomes the last part of the test's name, so it must be unique in the table and hold
  // only letters, digits and underscores, which GoogleTest requires of such names.
  const char* label;
  Check check = Check::kWellGeometry;
  // These are texts as a user would type them, not numbers, so a case can hold an empty or
  // unreadable entry. Their order must match the keys array in the test body, which pairs them by
  // position.
  std::array<const char*, 6> geometry{"20", "10", "5", "8", "2", "0"};  // H Lw Le dw dc dpor
  model::MeasurementMethod method = model::MeasurementMethod::kDepth;
  const char* preslug = "10";
  // Each pair is a time and a level, written to the grid from row 1 down. An empty list stands for
  // a grid with no readings.
  std::vector<std::pair<const char*, const char*>> readings{{"0.5", "12"}, {"1", "11"}};
  // The default is an error, since most cases expect one. A case that should pass has to set kFine
  // itself and leave the message empty.
  model::Flag flag = model::kError;
  std::string message;
};

// GoogleTest finds this function by argument-dependent lookup, so it must stay in the namespace of
// MessageCase. Without it a failure would print the raw bytes of the struct in place of the label.
void PrintTo(const MessageCase& c, std::ostream* out) { *out << c.label; }

class CheckMessages : public ::testing::TestWithParam<MessageCase> {};

TEST_P(CheckMessages, GiveFlagAndMessage) {
  const MessageCase& c = GetParam();
  toolkit::HeadlessDesktop desktop;
  model::Session session;
  // This comes before the case's own values are written, because it would otherwise put the
  // example's values back over them.
  testing::FillCompleteRun(session, desktop);
  // The order is that of MessageCase::geometry, ending with porosity. Swapping two keys would put
  // a text under the wrong name, and the messages would then name the wrong quantity.
  const std::array keys{TextKey::H, TextKey::LW, TextKey::LE, TextKey::DW, TextKey::DC,
                        TextKey::DP};
  for (std::size_t i = 0; i < keys.size(); ++i) session.record.Text(keys[i]) = c.geometry[i];
  // The record holds the method as its index in the list of choices, so the enum value is
  // converted first.
  session.record.Choice(model::ChoiceKey::HEADMEASMETHOD) = model::ListIndex(c.method);
  session.record.Text(TextKey::PRESLUG) = c.preslug;
  // The example's readings are cleared first; otherwise a case with fewer rows would keep some of
  // them below its own.
  testing::SetReadings(session, {});
  for (std::size_t i = 0; i < c.readings.size(); ++i) {
    // Readings start at grid row 1, and the messages count the same way: the second reading is
    // "row 2".
    const int row = static_cast<int>(i) + 1;
    // Rows() counts row 0 as well, so row 70 needs 71 rows. The grid grows by one row at a time
    // and is not made smaller here.
    if (row >= session.record.readings.Rows()) session.record.readings.SetRows(row + 1);
    session.record.readings.SetCell(row, model::kReadingTimeColumn, c.readings[i].first);
    session.record.readings.SetCell(row, model::kReadingLevelColumn, c.readings[i].second);
  }

  // The conditional evaluates only the branch it picks, so the other check never runs. Each check
  // reads the record and is also handed its own part of session.analysis.
  const model::Outcome outcome =
      c.check == Check::kWellGeometry
          ? quenzo::testing::Shown(desktop, CheckWellGeometry(session.record, session.analysis.geometry))
          : quenzo::testing::Shown(desktop, CheckRecoveryData(session.record, session.analysis.recovery));

  // Flag and message are compared together, so a case that should pass also fails if a message
  // comes with the fine flag.
  EXPECT_EQ(outcome, (model::Outcome{c.flag, c.message}));
  // The checks report through the Outcome alone: even a failed one must leave the desktop without
  // a message.
  EXPECT_TRUE(desktop.Messages().empty());
}

// Geometry is the default check, so each recovery case has to name this one; left out, the case
// would test the geometry instead.
constexpr Check kRec = Check::kRecoveryData;
constexpr model::Flag kFine = model::kFine;

// Eleven blank rows, then a reading without a time: the message names grid
// row 12.
std::vector<std::pair<const char*, const char*>> AfterBlankRows() {
  // Each of these rows has an empty time and a level of one space. Both count as blank, so the
  // rows are passed over without a message, yet they still count towards the row number: 11 + 1 =
  // 12.
  std::vector<std::pair<const char*, const char*>> rows(11, {"", " "});
  rows.emplace_back("", "11");
  return rows;
}

// Single values are checked before relations, and the first bad one is reported: with Lw 20 above
// H 10 and porosity -1, the message is about porosity. Among relations the last failure wins, so
// dc above dw hides Lw above H. Relations compare in single precision, where 10.0000001 rounds to
// 10 and passes against H = 10. The texts "inf", "0x2" and "5,5" do not count as numbers, while
// "-0" does and fails as not above 0. Porosity may be empty; the five lengths may not. In a
// reading, time is checked before level.
INSTANTIATE_TEST_SUITE_P(
    BothChecks, CheckMessages,
    ::testing::Values(
        // Well geometry: each of the five lengths, empty, unreadable, not above 0.
        MessageCase{.label = "H_empty",
                    .geometry = {"", "10", "5", "8", "2", "0"},
                    .message = "Well Geometry: H must have a value."},
        MessageCase{.label = "H_blank",
                    .geometry = {"   ", "10", "5", "8", "2", "0"},
                    .message = "Well Geometry: H must have a value."},
        MessageCase{.label = "H_text",
                    .geometry = {"ten", "10", "5", "8", "2", "0"},
                    .message = "Well Geometry: H cannot be evaluated as a number. Please "
                               "re-enter."},
        MessageCase{.label = "H_zero",
                    .geometry = {"0", "10", "5", "8", "2", "0"},
                    .message = "Well Geometry: H must be > 0."},
        MessageCase{.label = "Lw_empty",
                    .geometry = {"20", "", "5", "8", "2", "0"},
                    .message = "Well Geometry: Lw must have a value."},
        MessageCase{.label = "Lw_text",
                    .geometry = {"20", "10 ft", "5", "8", "2", "0"},
                    .message = "Well Geometry: Lw cannot be evaluated as a number. Please "
                               "re-enter."},
        MessageCase{.label = "Lw_negative",
                    .geometry = {"20", "-10", "5", "8", "2", "0"},
                    .message = "Well Geometry: Lw must be > 0."},
        MessageCase{.label = "Le_empty",
                    .geometry = {"20", "10", "", "8", "2", "0"},
                    .message = "Well Geometry: Le must have a value."},
        MessageCase{.label = "Le_comma",
                    .geometry = {"20", "10", "5,5", "8", "2", "0"},
                    .message = "Well Geometry: Le cannot be evaluated as a number. Please "
                               "re-enter."},
        MessageCase{.label = "Le_zero",
                    .geometry = {"20", "10", "-0", "8", "2", "0"},
                    .message = "Well Geometry: Le must be > 0."},
        MessageCase{.label = "dw_empty",
                    .geometry = {"20", "10", "5", "", "2", "0"},
                    .message = "Well Geometry: dw, well borehole diameter, must have a value."},
        MessageCase{.label = "dw_text",
                    .geometry = {"20", "10", "5", "inf", "2", "0"},
                    .message = "Well Geometry: dw, well borehole diameter, cannot be evaluated "
                               "as a number. Please re-enter."},
        MessageCase{.label = "dw_negative",
                    .geometry = {"20", "10", "5", "-8", "2", "0"},
                    .message = "Well Geometry: dw, well borehole diameter, must be > 0."},
        MessageCase{.label = "dc_empty",
                    .geometry = {"20", "10", "5", "8", "", "0"},
                    .message = "Well Geometry: dc, well casing diameter, must have a value."},
        MessageCase{.label = "dc_text",
                    .geometry = {"20", "10", "5", "8", "0x2", "0"},
                    .message = "Well Geometry: dc, well casing diameter, cannot be evaluated "
                               "as a number. Please re-enter."},
        MessageCase{.label = "dc_zero",
                    .geometry = {"20", "10", "5", "8", "0.0", "0"},
                    .message = "Well Geometry: dc, well casing diameter, must be > 0."},
        // Porosity.
        MessageCase{.label = "dpor_text",
                    .geometry = {"20", "10", "5", "8", "2", "30%"},
                    .message = "Well Geometry: dpor, drained filter pack porosity, cannot be "
                               "evaluated as a number. Please re-enter."},
        MessageCase{.label = "dpor_above_100",
                    .geometry = {"20", "10", "5", "8", "2", "100.5"},
                    .message = "Well Geometry: dpor, drained filter pack porosity, must be "
                               "from 0 to 100 %."},
        MessageCase{.label = "dpor_below_0",
                    .geometry = {"20", "10", "5", "8", "2", "-1"},
                    .message = "Well Geometry: dpor, drained filter pack porosity, must be "
                               "from 0 to 100 %."},
        MessageCase{
            .label = "dpor_empty", .geometry = {"20", "10", "5", "8", "2", ""}, .flag = kFine},
        MessageCase{
            .label = "dpor_100", .geometry = {"20", "10", "5", "8", "2", "100"}, .flag = kFine},
        // Relations.
        MessageCase{.label = "Lw_above_H",
                    .geometry = {"10", "10.5", "5", "8", "2", "0"},
                    .message = "Well Geometry: Lw must <= H."},
        MessageCase{.label = "Le_above_Lw",
                    .geometry = {"20", "10", "11", "8", "2", "0"},
                    .message = "Well Geometry: Le must <= Lw."},
        MessageCase{.label = "dc_above_dw",
                    .geometry = {"20", "10", "5", "8", "8.5", "0"},
                    .message = "Well Geometry: dc must be <= dw, well casing diameter must be "
                               "<= well borehole diameter."},
        MessageCase{.label = "equal_values_pass",
                    .geometry = {"10", "10", "10", "8", "8", "0"},
                    .flag = kFine},
        MessageCase{.label = "Lw_equal_to_H_in_single_precision",
                    .geometry = {"10", "10.0000001", "5", "8", "2", "0"},
                    .flag = kFine},
        MessageCase{.label = "last_failing_relation_wins",
                    .geometry = {"10", "10.5", "5", "8", "9", "0"},
                    .message = "Well Geometry: dc must be <= dw, well casing diameter must be "
                               "<= well borehole diameter."},
        // Order of the failures.
        MessageCase{.label = "missing_H_before_unreadable_Lw",
                    .geometry = {"", "x", "5", "8", "2", "0"},
                    .message = "Well Geometry: H must have a value."},
        MessageCase{.label = "unreadable_dc_before_bad_porosity",
                    .geometry = {"20", "10", "5", "8", "x", "200"},
                    .message = "Well Geometry: dc, well casing diameter, cannot be evaluated "
                               "as a number. Please re-enter."},
        MessageCase{.label = "bad_value_before_relations",
                    .geometry = {"10", "20", "5", "8", "2", "-1"},
                    .message = "Well Geometry: dpor, drained filter pack porosity, must be "
                               "from 0 to 100 %."},
        MessageCase{.label = "geometry_complete", .flag = kFine},

        // Recovery data: the pre-slug condition.
        MessageCase{.label = "preslug_empty",
                    .check = kRec,
                    .preslug = "",
                    .message = "Please enter the Pre-Slug Test Condition."},
        MessageCase{.label = "preslug_blank_head",
                    .check = kRec,
                    .method = model::MeasurementMethod::kHead,
                    .preslug = "   ",
                    .message = "Please enter the Pre-Slug Test Condition."},
        MessageCase{.label = "preslug_text",
                    .check = kRec,
                    .preslug = "ten",
                    .message = "Value entered for Pre-Slug Test Condition cannot be evaluated "
                               "as a number. Please re-enter."},
        MessageCase{.label = "preslug_before_readings",
                    .check = kRec,
                    .preslug = "",
                    .readings = {{"x", "x"}},
                    .message = "Please enter the Pre-Slug Test Condition."},
        MessageCase{.label = "method_Y_ignores_preslug",
                    .check = kRec,
                    .method = model::MeasurementMethod::kChangeInHead,
                    .preslug = "ten",
                    .flag = kFine},
        // The readings.
        MessageCase{.label = "missing_time",
                    .check = kRec,
                    .readings = {{"0.5", "12"}, {"", "11"}},
                    .message = "Missing Time value in row 2."},
        MessageCase{.label = "time_text",
                    .check = kRec,
                    .readings = {{"0.5", "12"}, {"1:00", "11"}},
                    .message = "Time value in row 2 cannot be evaluated as a number. Please "
                               "re-enter."},
        MessageCase{.label = "time_negative",
                    .check = kRec,
                    .readings = {{"-1", "12"}},
                    .message = "Time value in row 1 must be >= 0."},
        MessageCase{.label = "missing_level",
                    .check = kRec,
                    .readings = {{"0.5", "12"}, {"1", " "}},
                    .message = "Missing Recovery data in row 2."},
        MessageCase{.label = "level_text",
                    .check = kRec,
                    .readings = {{"0.5", "12 ft"}},
                    .message = "Recovery data in row 1 cannot be evaluated as a number. Please "
                               "re-enter."},
        MessageCase{.label = "time_checked_before_level",
                    .check = kRec,
                    .readings = {{"-1", ""}},
                    .message = "Time value in row 1 must be >= 0."},
        MessageCase{.label = "row_number_of_the_grid",
                    .check = kRec,
                    .readings = AfterBlankRows(),
                    .message = "Missing Time value in row 12."},
        MessageCase{.label = "row_beyond_fifty",
                    .check = kRec,
                    .readings = std::vector<std::pair<const char*, const char*>>(70, {"1", "12"}),
                    .flag = kFine},
        MessageCase{.label = "time_0_and_negative_level_pass",
                    .check = kRec,
                    .readings = {{"0", "-3"}},
                    .flag = kFine},
        MessageCase{.label = "no_readings_pass", .check = kRec, .readings = {}, .flag = kFine},
        MessageCase{.label = "readings_complete", .check = kRec, .flag = kFine}),
    [](const ::testing::TestParamInfo<MessageCase>& info) { return info.param.label; });

}  // namespace
}  // namespace quenzo::checks
