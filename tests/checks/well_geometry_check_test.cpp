/*
 * Checks how CheckWellGeometry reads the well's dimensions from the record into GeometryValues:
 * trimmed texts, numbers in the entered units, radii as half the diameters, and lengths in
 * centimetres. Each test edits fields of a complete, valid run and calls Check. An entry that
 * cannot be used stops the reading and leaves later values as they were, whereas a failed relation
 * between valid entries is reported with all conversions done.
 */
#include "checks/well_geometry_check.h"

#include <cmath>

#include <gtest/gtest.h>

#include "model/session.h"
#include "model/units.h"
#include "support/complete_run.h"
#include "support/shown_boxes.h"
#include "toolkit/headless_desktop.h"

namespace quenzo::checks {
namespace {

using model::TextKey;

class WellGeometryCheck : public ::testing::Test {
 protected:
  void SetUp() override { testing::FillCompleteRun(session_, desktop_); }

  model::Outcome Check() {
    return quenzo::testing::Shown(desktop_, CheckWellGeometry(session_.record, session_.analysis.geometry));
  }
  model::GeometryValues& Values() { return session_.analysis.geometry; }
  std::string& Field(TextKey key) { return session_.record.Text(key); }

  toolkit::HeadlessDesktop desktop_;
  model::Session session_;
};

TEST_F(WellGeometryCheck, ConvertsTheWorkedExample) {
  ASSERT_EQ(Check(), model::Outcome{});
  const model::GeometryValues& v = Values();
  EXPECT_EQ(v.vertical_unit, model::LengthUnit::kFeet);
  EXPECT_EQ(v.radial_unit, model::LengthUnit::kInches);
  EXPECT_EQ(v.h_text, "20");
  EXPECT_EQ(v.h, 20);
  // 20 ft at 30.48 cm each. The radii use inches instead: a dw of 8 gives an rw of 4, which is
  // 10.16 cm.
  EXPECT_DOUBLE_EQ(v.h_cm, 609.6);
  EXPECT_DOUBLE_EQ(v.lw_cm, 304.8);
  EXPECT_DOUBLE_EQ(v.le_cm, 152.4);
  EXPECT_EQ(v.dw, 8);
  EXPECT_EQ(v.rw, 4);
  EXPECT_DOUBLE_EQ(v.rw_cm, 10.16);
  EXPECT_EQ(v.dc, 2);
  EXPECT_EQ(v.rc, 1);
  EXPECT_EQ(v.dpor_text, "0");
  EXPECT_EQ(v.n, 0);
  EXPECT_EQ(v.rc_effective, v.rc);
  EXPECT_DOUBLE_EQ(v.rc_effective_cm, 2.54);
}

TEST_F(WellGeometryCheck, StoresTrimmedTextsAndLeavesTheFieldsAlone) {
  Field(TextKey::H) = "  20.0 ";
  // A blank porosity counts as 0 and is stored as "0", yet the field itself keeps its blanks.
  Field(TextKey::DP) = "  ";
  ASSERT_EQ(Check().flag, model::kFine);
  EXPECT_EQ(Values().h_text, "20.0");
  EXPECT_EQ(Values().dpor_text, "0");
  EXPECT_EQ(Field(TextKey::H), "  20.0 ");
  EXPECT_EQ(Field(TextKey::DP), "  ");
}

TEST_F(WellGeometryCheck, EffectiveCasingRadiusFollowsThePorosity) {
  struct Case {
    const char* dpor;
    double n;
    double rc_effective;
  };
  // The effective radius is sqrt((rw² - rc²) * n + rc²) with rw 4 and rc 1. Porosity 0 leaves rc,
  // 100 % gives rw, and 30 % gives sqrt(15 * 0.3 + 1) = sqrt(5.5).
  for (const Case& c : {Case{"", 0, 1}, Case{"100", 1, 4},
                        Case{"30", 0.3, std::sqrt(5.5)}}) {
    SCOPED_TRACE(c.dpor);
    Field(TextKey::DP) = c.dpor;
    ASSERT_EQ(Check().flag, model::kFine);
    EXPECT_EQ(Values().n, c.n);
    EXPECT_EQ(Values().rc_effective, c.rc_effective);
    EXPECT_EQ(Values().rc_effective_cm, c.rc_effective * 2.54);
  }
  // The values are still those of the last case, 30 %.
  EXPECT_NEAR(Values().rc_effective, 2.345207879911715, 1e-15);
}

TEST_F(WellGeometryCheck, ConvertsEvenWhenARelationFails) {
  Field(TextKey::H) = "10";
  Field(TextKey::LW) = "12";
  // The casing is now wider than the borehole diameter of 8, and LW also exceeds H; the message
  // returned is the one about dc.
  Field(TextKey::DC) = "10";
  Field(TextKey::DP) = "50";
  session_.record.Choice(model::ChoiceKey::VERMEASUNITS) =
      model::ListIndex(model::LengthUnit::kMetres);
  session_.record.Choice(model::ChoiceKey::RADMEASUNITS) =
      model::ListIndex(model::LengthUnit::kCentimetres);
  EXPECT_EQ(Check().message,
            "Well Geometry: dc must be <= dw, well casing diameter must be <= well borehole "
            "diameter.");
  EXPECT_EQ(Values().vertical_unit, model::LengthUnit::kMetres);
  EXPECT_EQ(Values().h_cm, 1000);
  EXPECT_EQ(Values().lw_cm, 1200);
  EXPECT_EQ(Values().rw_cm, 4);
  // With rc 5 above rw 4 the first term is negative, but the root is still taken of 20.5.
  EXPECT_EQ(Values().rc_effective, std::sqrt((16.0 - 25.0) * 0.5 + 25.0));
}

TEST_F(WellGeometryCheck, FailureKeepsTheValuesReadBeforeIt) {
  // These mark what is not written: dc fails, so its text, rc and the porosity after it stay old,
  // while h, le and rw are already read.
  Values().dc_text = "old";
  Values().rc = 7;
  Values().dpor_text = "old";
  Field(TextKey::DC) = "-2";
  EXPECT_EQ(Check().flag, model::kError);
  EXPECT_EQ(Values().h, 20);
  EXPECT_EQ(Values().le_text, "5");
  EXPECT_EQ(Values().rw, 4);
  EXPECT_EQ(Values().dc_text, "old");
  EXPECT_EQ(Values().rc, 7);
  EXPECT_EQ(Values().dpor_text, "old");
}

// A number the machine cannot hold is a fault, not a data message: the common
// fault box appears and flag 1 stops whatever relies on the values.
TEST_F(WellGeometryCheck, UnrepresentableNumberIsAFaultWithFlag1) {
  struct Case {
    TextKey key;
    const char* text;
  };
  // 1e39 would fit a double but not a float, whose largest value is about 3.4e38, so the limit
  // here is that of single precision.
  for (const Case& c : {Case{TextKey::H, "1e400"}, Case{TextKey::DC, "-1e400"},
                        Case{TextKey::DP, "1E400"}, Case{TextKey::H, "1e39"}}) {
    SCOPED_TRACE(c.text);
    // Restores valid entries, since the bad text of the case before would otherwise still be in
    // the record and could stop the check first.
    testing::FillCompleteRun(session_, desktop_);
    desktop_.ClearMessages();
    Field(c.key) = c.text;
    EXPECT_EQ(Check(), (quenzo::testing::FaultShown(model::kError, "6 Overflow")));
    ASSERT_EQ(desktop_.Messages().size(), 1u);
    EXPECT_EQ(desktop_.Messages()[0].text, "6 Overflow");
    EXPECT_EQ(desktop_.Messages()[0].title, toolkit::kApplicationTitle);
  }
}

}  // namespace
}  // namespace quenzo::checks
