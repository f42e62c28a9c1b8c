/*
 * Takes a filled sample project through the whole analysis, from the record to the K label.
 * Prepare checks the input and builds the geometry factors, the changes in head and the weight
 * grid; ComputeK fits the line and shows K. Both work on session_, so Prepare has to come first,
 * and calling it again acts like entering the panel anew. The display tests skip this path and set
 * K directly to look at units and at the state before a run.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "analysis/fit_run.h"
#include "analysis/geometry_factors.h"
#include "analysis/ignore_list_marks.h"
#include "analysis/weight_grid_fill.h"
#include "checks/change_in_head.h"
#include "checks/recovery_data_check.h"
#include "checks/well_geometry_check.h"
#include "model/choice_selection.h"
#include "model/conductivity_display.h"
#include "model/session.h"
#include "model/units.h"
#include "support/complete_run.h"
#include "support/shown_boxes.h"
#include "toolkit/headless_desktop.h"

namespace quenzo::analysis {
namespace {

using model::ChoiceKey;

class CompleteRunTest : public ::testing::Test {
 protected:
  void SetUp() override { quenzo::testing::FillCompleteRun(session_, desktop_); }

  // The panel's preparation: checks, factors, change in head, the grid with
  // the saved marks.
  void Prepare() {
    model::AnalysisResult& analysis = session_.analysis;
    // Clears what an earlier Prepare or fit left, so the second call in a test cannot pass on old
    // figures.
    analysis = {};
    // Each step reads what the one before it filled: geometry feeds the factors, the recovery
    // table feeds the change in head. ASSERT returns from the current function, which is why this
    // helper must stay void.
    ASSERT_EQ(quenzo::testing::Shown(desktop_, checks::CheckWellGeometry(session_.record, analysis.geometry)).flag,
              model::kFine);
    ASSERT_EQ(quenzo::testing::Shown(desktop_, ComputeGeometryFactors(analysis.geometry, analysis.factors)).flag,
              model::kFine);
    ASSERT_EQ(quenzo::testing::Shown(desktop_, checks::CheckRecoveryData(session_.record, analysis.recovery)).flag,
              model::kFine);
    ASSERT_EQ(quenzo::testing::Shown(desktop_, checks::ComputeChangeInHead(analysis.recovery)).flag, model::kFine);
    FillWeightGrid(analysis.recovery, session_.weight_grid);
    // Has to follow the fill, since it sets marks on the rows the fill has just made.
    ApplyIgnoreList(analysis.recovery, session_.record.ignore_list, session_.weight_grid);
  }

  // Compute K/Plot as far as this folder goes: the fit, K and its display.
  void ComputeK() {
    ASSERT_EQ(quenzo::testing::Shown(desktop_, RunFit(session_)).flag, model::kFine);
    // Must precede the display: the K label stays empty as long as the results are not current.
    session_.SetResults(model::ResultsState::kCurrent);
    quenzo::testing::Shown(desktop_, model::ShowComputedK(session_));
  }

  std::vector<std::string> Marks() const {
    std::vector<std::string> marks;
    // Row 0 is the heading.
    for (int row = 1; row < session_.weight_grid.Rows(); ++row) {
      marks.push_back(session_.weight_grid.CellText(row, model::kWeightMarkColumn));
    }
    return marks;
  }

  model::Session session_;
  toolkit::HeadlessDesktop desktop_;
};

TEST_F(CompleteRunTest, AllFigures) {
  Prepare();
  ComputeK();
  const model::AnalysisResult& analysis = session_.analysis;

  ASSERT_EQ(analysis.recovery.points.size(), 3u);
  // Y halves from one reading to the next, 2, 1, 0.5, so the three points lie exactly on a line in
  // ln Y.
  EXPECT_DOUBLE_EQ(analysis.recovery.points[0].y, 2);
  EXPECT_DOUBLE_EQ(analysis.recovery.points[1].y, 1);
  EXPECT_DOUBLE_EQ(analysis.recovery.points[2].y, 0.5);
  EXPECT_NEAR(analysis.geometry.rw_cm, 10.16, 1e-12);
  EXPECT_NEAR(analysis.geometry.rc_effective_cm, 2.54, 1e-12);

  const model::BouwerRiceFactors& factors = analysis.factors;
  // Le over rw: 152.4 cm / 10.16 cm = 15.
  EXPECT_NEAR(factors.le_rw, 15, 1e-12);
  EXPECT_DOUBLE_EQ(factors.a, 2.0);
  EXPECT_NEAR(factors.b, 0.26914, 5e-6);
  EXPECT_NEAR(factors.c, 1.25573, 5e-6);
  EXPECT_NEAR(factors.ln_re_rw, 1.93134, 5e-6);

  EXPECT_NEAR(analysis.fit.slope, -0.0231049, 5e-8);
  // Y halves every 30 s, which gives the slope in closed form and a far tighter bound than the
  // rounded figure above.
  EXPECT_NEAR(analysis.fit.slope, std::log(0.5) / 30, 1e-15);
  EXPECT_NEAR(analysis.fit.intercept, 4.80337, 5e-6);
  // The fit works in centimetres: 2 ft at 30 s is 60.96 cm, and one halving time earlier, at time
  // zero, it is 121.92 cm.
  EXPECT_NEAR(analysis.fit.intercept, std::log(121.92), 1e-12);
  EXPECT_EQ(analysis.fit.used_count, 3);
  EXPECT_NEAR(analysis.k_cm_per_s, 9.4453e-4, 5e-9);
  // 9.4453e-4 cm/s times 864 is 0.816 m/day.
  EXPECT_EQ(session_.computed_k_label, "0.816");
  EXPECT_EQ(Marks(), (std::vector<std::string>{"Use", "Use", "Use"}));
  EXPECT_TRUE(session_.record.ignore_list.empty());
  EXPECT_TRUE(desktop_.Messages().empty());
}

TEST_F(CompleteRunTest, SecondPressGivesTheSameK) {
  Prepare();
  ComputeK();
  const double first = session_.analysis.k_cm_per_s;
  ComputeK();
  // Compared bit for bit: a second fit on the same grid must not pick up anything from the first.
  EXPECT_EQ(session_.analysis.k_cm_per_s, first);
}

// The saved marks come back when the panel is entered again; the fit over the
// two remaining points is the line through them.
TEST_F(CompleteRunTest, IgnoredPointSurvivesLeavingAndEnteringThePanel) {
  Prepare();
  // Given in lower case; the grid shows it as "Ignore" after the second Prepare.
  session_.weight_grid.SetMark(2, "ignore");
  ComputeK();
  // The entry is the time text followed by the level text, "1" and "11".
  EXPECT_EQ(session_.record.ignore_list, (std::vector<std::string>{"111"}));
  // The points left are 30 s and 90 s with Y 2 and 0.5, a quarter after 60 s. This equals the
  // slope of all three points, so it is the list and the marks that prove the point was left out.
  EXPECT_NEAR(session_.analysis.fit.slope, std::log(0.25) / 60, 1e-15);

  // Refills the grid, so the "Ignore" mark can come back only through the record's ignore list.
  Prepare();
  EXPECT_EQ(Marks(), (std::vector<std::string>{"Use", "Ignore", "Use"}));
}

struct KTextCase {
  model::LengthUnit length_unit;
  model::TimeUnit time_unit;
  const char* label;
  const char* text;
};

class KDisplayTest : public ::testing::TestWithParam<KTextCase> {};

// 1e-3 cm/s is 86.4 cm or 0.864 m a day, and 0.06 cm or 0.00197 ft a minute. The last value is
// written plainly, while 0.001 itself appears as 1.00e-3.
TEST_P(KDisplayTest, OneThousandthCmPerSecondInTheChosenUnits) {
  model::Session session;
  toolkit::HeadlessDesktop desktop;
  session.analysis.k_cm_per_s = 1e-3;
  // Without current results a change of unit would leave the label empty.
  session.SetResults(model::ResultsState::kCurrent);
  quenzo::testing::Shown(desktop, model::SelectChoice(session, ChoiceKey::KLENGTHUNITS,
                      model::ListIndex(GetParam().length_unit)));
  quenzo::testing::Shown(desktop, model::SelectChoice(session, ChoiceKey::KTIMEUNITS,
                      model::ListIndex(GetParam().time_unit)));
  EXPECT_EQ(session.computed_k_label, GetParam().label);
  EXPECT_EQ(model::ConductivityText(session.record, 1e-3), GetParam().text);
  EXPECT_FALSE(desktop.Waiting());
}

INSTANTIATE_TEST_SUITE_P(
    Units, KDisplayTest,
    ::testing::Values(KTextCase{model::LengthUnit::kMetres, model::TimeUnit::kDays, "0.864",
                                "Hydraulic Conductivity: 0.864 m/day"},
                      KTextCase{model::LengthUnit::kFeet, model::TimeUnit::kMinutes, "0.00197",
                                "Hydraulic Conductivity: 0.00197 ft/min"},
                      KTextCase{model::LengthUnit::kCentimetres, model::TimeUnit::kSeconds,
                                "1.00e-3", "Hydraulic Conductivity: 1.00e-3 cm/sec"}));

// Before any run there is no K to show in other units: not a zero that could
// pass for a result, and not the K of another project.
TEST(KDisplayBeforeAnyRunTest, ShowsNothing) {
  model::Session session;
  toolkit::HeadlessDesktop desktop;
  // A K is present but never declared current, so a label that looked at the value alone would
  // show it.
  session.analysis.k_cm_per_s = 1e-3;
  quenzo::testing::Shown(desktop, model::SelectChoice(session, ChoiceKey::KLENGTHUNITS,
                      model::ListIndex(model::LengthUnit::kFeet)));
  EXPECT_EQ(session.computed_k_label, "");
  EXPECT_TRUE(desktop.Messages().empty());
}

}  // namespace
}  // namespace quenzo::analysis
