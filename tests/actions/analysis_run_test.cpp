/*
 * Tests the way from entering the compute panel to the shown K and its plot, with a desktop that
 * records its boxes. SelectTab checks the record and prepares the analysis; ClickComputeK works on
 * what was prepared, so the tests that compute call the two in this order. The checks compare the
 * returned result with what the session and desktop hold afterwards: labels, marks, plot, box
 * texts and the wait cursor.
 */
#include <gtest/gtest.h>

#include <string_view>
#include <vector>

#include "actions/click_compute_k.h"
#include "actions/select_tab.h"
#include "analysis/analysis_run.h"
#include "model/project_record.h"
#include "model/session.h"
#include "support/complete_run.h"
#include "toolkit/headless_desktop.h"

namespace quenzo::actions {
namespace {

using model::Panel;
using model::TextKey;

constexpr const char* kFitMessage =
    "Less than 2 valid (Y>0) data points have been selected (Use) for parameter estimation. "
    "Hydraulic conductivity cannot be estimated.";

// Notes, at every box, whether the plot was shown by then.
class PlotWatchingDesktop : public toolkit::HeadlessDesktop {
 public:
  explicit PlotWatchingDesktop(const model::Session& session) : session_(session) {}
  const std::vector<bool>& PlotShownAtEachBox() const { return plot_shown_; }

 protected:
  toolkit::Answer ShowMessageBox(std::string_view text, toolkit::Buttons buttons,
                                 std::string_view title) override {
    // Noted before the box is passed on, so the entry tells the state at the moment the box comes
    // up.
    plot_shown_.push_back(session_.plot_shown);
    return HeadlessDesktop::ShowMessageBox(text, buttons, title);
  }

 private:
  const model::Session& session_;
  std::vector<bool> plot_shown_;
};

class AnalysisRunTest : public ::testing::Test {
 protected:
  void SetUp() override {
    testing::FillCompleteRun(session_, desktop_);
    // Drops whatever boxes the filling may have caused, so that a test counts only those of its
    // own actions.
    desktop_.ClearMessages();
  }

  std::string Mark(int row) const { return session_.weight_grid.CellText(row, model::kWeightMarkColumn); }

  model::Session session_;
  // Declared after the session it refers to, so it is built later and destroyed earlier.
  PlotWatchingDesktop desktop_{session_};
};

TEST_F(AnalysisRunTest, TheCompleteRunShowsKAndDrawsThePlot) {
  EXPECT_EQ(SelectTab(session_, desktop_, Panel::kComputeConductivity), ActionResult{});
  ASSERT_TRUE(session_.panel_shown);
  EXPECT_EQ(session_.selected_panel, Panel::kComputeConductivity);
  EXPECT_EQ(ClickComputeK(session_, desktop_), ActionResult{});
  EXPECT_TRUE(desktop_.Messages().empty());
  EXPECT_EQ(session_.computed_k_label, "0.816");
  EXPECT_EQ(session_.summary.k_line, "Hydraulic Conductivity: 0.816 m/day");
  // 9.4453e-4 cm/s times 864 (86400 seconds a day over 100 cm a metre) is 0.8161 m/day, the 0.816
  // of the label.
  EXPECT_NEAR(session_.analysis.k_cm_per_s, 9.4453e-4, 5e-8);
  EXPECT_TRUE(session_.plot_shown);
  EXPECT_FALSE(desktop_.Waiting());
  // A second press without changes gives the same K.
  const double k = session_.analysis.k_cm_per_s;
  ClickComputeK(session_, desktop_);
  // Compared exactly, not nearly: the same input has to take the same path, and anything left over
  // from the first run would show as a difference.
  EXPECT_EQ(session_.analysis.k_cm_per_s, k);
}

// The details window keeps the table of the last run that succeeded: a
// run whose fit is refused clears the summary, not the window.
TEST_F(AnalysisRunTest, ARefusedFitLeavesTheDetailsOfTheLastRun) {
  SelectTab(session_, desktop_, Panel::kComputeConductivity);
  ASSERT_EQ(ClickComputeK(session_, desktop_), ActionResult{});
  // Marks rows 1 to 3 as Ignore, which leaves the fit fewer than the two points it needs.
  session_.weight_grid.ChangeMarks(1, 3, [](int, std::string_view) { return "Ignore"; });
  EXPECT_EQ(ClickComputeK(session_, desktop_).ending, Ending::kStopped);
  EXPECT_EQ(session_.summary.point_count, 0);
  const model::DetailsGrid& details = session_.details_grid;
  // Asserted rather than expected, so that a cleared table ends the test before cells of missing
  // rows are read.
  ASSERT_EQ(details.Rows(), 4);
  EXPECT_EQ(details.CellText(3, 0), "1.5");
  EXPECT_EQ(details.CellText(3, 1), "0.5");
  EXPECT_EQ(details.CellText(3, 2), "0.5");
}

// One way to spoil a complete run: change edits the session before the panel is entered, panel is
// where the user must land instead, and message is both the result's text and the only box. The
// name becomes part of the test's name, so it must be unique and made of letters and digits.
struct PreparationCase {
  const char* name;
  // A plain function pointer, so the lambdas given for it cannot capture anything.
  void (*change)(model::Session&);
  Panel panel;
  const char* message;
};

class PreparationFailureTest : public AnalysisRunTest,
                               public ::testing::WithParamInterface<PreparationCase> {};

TEST_P(PreparationFailureTest, LandsOnThePanelOfTheFaultyDataWithItsMessage) {
  GetParam().change(session_);
  const ActionResult result = SelectTab(session_, desktop_, Panel::kComputeConductivity);
  // The whole result is compared: ending, flag and message.
  EXPECT_EQ(result, (ActionResult{Ending::kStopped, model::kError, GetParam().message}));
  EXPECT_EQ(session_.selected_panel, GetParam().panel);
  EXPECT_TRUE(session_.panel_shown);
  // A list of one text also proves that no second box followed.
  EXPECT_EQ(desktop_.MessageTexts(), std::vector<std::string>{GetParam().message});
  EXPECT_FALSE(desktop_.Waiting());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PreparationFailureTest,
    ::testing::Values(
        // The geometry is checked first, even when the readings are wrong too.
        PreparationCase{"MissingLe",
                        [](model::Session& s) {
                          s.record.Text(TextKey::LE) = "";
                          s.record.readings.SetCell(1, model::kReadingLevelColumn, "x");
                        },
                        Panel::kWellGeometry, "Well Geometry: Le must have a value."},
        PreparationCase{"NoReadings", [](model::Session& s) { testing::SetReadings(s, {}); },
                        Panel::kRecoveryData, "No recovery data has been entered."},
        PreparationCase{"NoPreSlug",
                        [](model::Session& s) { s.record.Text(TextKey::PRESLUG) = " "; },
                        Panel::kRecoveryData, "Please enter the Pre-Slug Test Condition."},
        // A geometry that gives no ln(Re/rw): the fault message alone, on the
        // geometry panel (Lw equal to rw makes ln(Lw/rw) zero).
        PreparationCase{"LwEqualToRw",
                        [](model::Session& s) {
                          // Lw and rw are compared as lengths, so the unit is set along with the
                          // 4. The ratio is then 1, its logarithm 0, and dividing by it raises
                          // fault 11.
                          s.record.Text(TextKey::H) = "4";
                          s.record.Text(TextKey::LW) = "4";
                          s.record.Text(TextKey::LE) = "4";
                          s.record.Choice(model::ChoiceKey::VERMEASUNITS) =
                              model::ListIndex(model::LengthUnit::kInches);
                        },
                        Panel::kWellGeometry, "11 Division by zero"},
        // Lw below rw gives a negative ln(Re/rw): its message, one box.
        PreparationCase{"VerticalLengthsInCentimetres",
                        [](model::Session& s) {
                          // The numbers stay and only their unit changes, which is enough to bring
                          // Lw below rw.
                          s.record.Choice(model::ChoiceKey::VERMEASUNITS) =
                              model::ListIndex(model::LengthUnit::kCentimetres);
                        },
                        Panel::kWellGeometry,
                        "The well geometry gives ln(Re/rw) <= 0, so K cannot be computed. Check "
                        "that Lw is larger than rw and that H, Lw and dw are in the right units."},
        // A number too large for a double: the fault message, then flag 1.
        PreparationCase{"HugeReading",
                        [](model::Session& s) {
                          // The largest double is about 1.8e308, so this text has the form of a
                          // number but no value that fits.
                          s.record.readings.SetCell(2, model::kReadingLevelColumn, "1e400");
                        },
                        Panel::kRecoveryData, "6 Overflow"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(AnalysisRunTest, AllYBelowZeroOpenThePanelAndTheFitRefuses) {
  // Y is the reading less the pre-slug level, so a level above the readings makes each Y negative.
  session_.record.Text(TextKey::PRESLUG) = "20";
  const ActionResult entered = SelectTab(session_, desktop_, Panel::kComputeConductivity);
  EXPECT_EQ(entered.ending, Ending::kCompleted);
  // On entering, the warning reaches the caller through the flag alone; the action still
  // completes.
  EXPECT_EQ(entered.flag, model::kWarning);
  EXPECT_TRUE(session_.panel_shown);
  EXPECT_TRUE(desktop_.Messages().empty()) << "the Y warning is not shown on entering";
  // The same data that only warned on entering now stops the action, as no point is left to fit.
  EXPECT_EQ(ClickComputeK(session_, desktop_),
            (ActionResult{Ending::kStopped, model::kError, kFitMessage}));
  EXPECT_EQ(desktop_.MessageTexts(), std::vector<std::string>{kFitMessage});
  // The test sets no mark itself: the points without a positive Y have been marked Ignore for it.
  for (int row = 1; row <= 3; ++row) EXPECT_EQ(Mark(row), "Ignore");
  EXPECT_EQ(session_.computed_k_label, "");
  EXPECT_EQ(session_.summary.point_count, 0);
  EXPECT_FALSE(session_.plot_shown) << "the plot stays cleared";
}

TEST_F(AnalysisRunTest, ARisingLineCompletesWithTheWeirdResultWarning) {
  // Over evenly spaced times, the slope of a least-squares line through three points depends on
  // the first and last alone. Here 10.5 is above 10.2, so the line rises although the middle
  // reading is the highest.
  testing::SetReadings(session_, {{"0.5", "10.2"}, {"1", "11"}, {"1.5", "10.5"}});
  SelectTab(session_, desktop_, Panel::kComputeConductivity);
  // The box comes once, with the plot already shown.
  const ActionResult result = ClickComputeK(session_, desktop_);
  // A warning does not stop the action: the K is still computed and its label filled, as the last
  // check shows.
  EXPECT_EQ(result, (ActionResult{Ending::kCompleted, model::kWarning,
                                  "Slope is >=0. Invalid result. Y used for best fit is flat or "
                                  "increasing with time."}));
  EXPECT_EQ(desktop_.MessageTexts(), std::vector<std::string>{result.message});
  EXPECT_EQ(desktop_.Messages()[0].title, "WEIRD RESULT");
  // The single entry shows both that one box came and that the plot was there before it.
  EXPECT_EQ(desktop_.PlotShownAtEachBox(), std::vector<bool>{true});
  EXPECT_FALSE(desktop_.Waiting());
  EXPECT_NE(session_.computed_k_label, "");
}

// The line's fault ends that step only: the run goes on to a K of 0 and the
// plot's warning, and the action reports the fault that came first.
TEST_F(AnalysisRunTest, AFaultOnTheWayIsTheMessageOfTheCompletedAction) {
  // Both readings have the time 1, so the times have no spread and the slope of the line would
  // divide by zero.
  testing::SetReadings(session_, {{"1", "12"}, {"1", "11"}});
  SelectTab(session_, desktop_, Panel::kComputeConductivity);
  EXPECT_EQ(ClickComputeK(session_, desktop_),
            (ActionResult{Ending::kCompleted, model::kWarning, "11 Division by zero"}));
  // Asserted because the lines below index the second box, which must exist.
  ASSERT_EQ(desktop_.MessageTexts().size(), 2u);
  EXPECT_EQ(desktop_.MessageTexts()[0], "11 Division by zero");
  EXPECT_EQ(desktop_.Messages()[1].title, "WEIRD RESULT");
  EXPECT_FALSE(desktop_.Waiting());
}

TEST_F(AnalysisRunTest, MarksSurviveLeavingAndEnteringThePanelOnlyAfterCompute) {
  SelectTab(session_, desktop_, Panel::kComputeConductivity);
  session_.weight_grid.SetCurrent({2, model::kWeightMarkColumn});
  session_.weight_grid.SetMark(2, "Ignore");
  SelectTab(session_, desktop_, Panel::kRecoveryData);
  SelectTab(session_, desktop_, Panel::kComputeConductivity);
  // The mark was set in the grid alone, and entering the panel again filled the grid anew.
  EXPECT_EQ(Mark(2), "Use") << "marks not yet computed are lost";

  session_.weight_grid.SetMark(2, "Ignore");
  ClickComputeK(session_, desktop_);
  // Computing has put the ignored point into the record, and the mark on row 2 now outlasts the
  // change of panel.
  EXPECT_EQ(session_.record.ignore_list, std::vector<std::string>{"111"});
  SelectTab(session_, desktop_, Panel::kWellGeometry);
  SelectTab(session_, desktop_, Panel::kComputeConductivity);
  EXPECT_EQ(Mark(1), "Use");
  EXPECT_EQ(Mark(2), "Ignore");
  EXPECT_EQ(Mark(3), "Use");
}

TEST_F(AnalysisRunTest, AFaultWhileDrawingIsTheCommonFaultMessageAfterThePlot) {
  // A time too large for the single-precision time axis.
  testing::SetReadings(session_, {{"0.5", "12"}, {"1", "11"}, {"1e40", "10.5"}});
  // 1e40 fits a double but not a float, whose largest value is about 3.4e38. The preparation and
  // the fit therefore succeed, and the overflow comes only with the drawing.
  SelectTab(session_, desktop_, Panel::kComputeConductivity);
  EXPECT_EQ(ClickComputeK(session_, desktop_),
            (ActionResult{Ending::kCompleted, model::kWarning, "6 Overflow"}));
  EXPECT_EQ(desktop_.MessageTexts(), std::vector<std::string>{"6 Overflow"});
  EXPECT_EQ(desktop_.Messages()[0].title, toolkit::kApplicationTitle);
  // The plot already counts as shown when the fault is reported, and the fault does not take it
  // back.
  EXPECT_EQ(desktop_.PlotShownAtEachBox(), std::vector<bool>{true});
  EXPECT_FALSE(desktop_.Waiting());
  // The K was computed before the drawing began, so the fault leaves its label in place.
  EXPECT_NE(session_.computed_k_label, "");
}

TEST_F(AnalysisRunTest, ComputeWorksOnWhatEnteringThePanelPrepared) {
  SelectTab(session_, desktop_, Panel::kComputeConductivity);
  // Both edits come after the panel was entered. The K stays the 0.816 of the untouched run, so
  // computing reads the prepared values and not the record.
  session_.record.Text(TextKey::LE) = "2";
  session_.record.readings.SetCell(1, model::kReadingLevelColumn, "15");
  ClickComputeK(session_, desktop_);
  EXPECT_EQ(session_.computed_k_label, "0.816");
}

TEST_F(AnalysisRunTest, ClearAnalysisKeepsOnlyTheUnitIndices) {
  SelectTab(session_, desktop_, Panel::kComputeConductivity);
  model::AnalysisResult& analysis = session_.analysis;
  // Set by hand, so the check below looks for a known value and not for whatever the preparation
  // chose.
  analysis.geometry.vertical_unit = model::LengthUnit::kMetres;
  // Called on a result that entering the panel has filled; on a fresh one the checks for empty
  // texts and zeros would prove nothing.
  analysis::ClearAnalysis(analysis);
  EXPECT_EQ(analysis.geometry.vertical_unit, model::LengthUnit::kMetres);
  EXPECT_EQ(analysis.geometry.h_text, "");
  EXPECT_EQ(analysis.geometry.rc_effective_cm, 0);
  EXPECT_EQ(analysis.factors.ln_re_rw, 0);
  EXPECT_EQ(analysis.factors.range_flag, model::kFine);
  EXPECT_TRUE(analysis.recovery.points.empty());
  EXPECT_EQ(analysis.recovery.preslug_text, "");
}

}  // namespace
}  // namespace quenzo::actions
