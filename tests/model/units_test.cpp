/*
 * Checks the length and time units: their names, their factors to centimetres and seconds, the
 * conversions both ways, and the display of a conductivity. Units are mostly reached through list
 * indexes, as the record stores them, so an index outside the list is covered too. Most
 * comparisons are exact, because the order of the floating-point operations is part of what is
 * tested.
 */
#include "model/units.h"

#include <gtest/gtest.h>

#include <functional>

#include "model/conductivity_display.h"
#include "model/fault.h"
#include "model/number_text.h"
#include "model/project_record.h"

namespace quenzo::model {
namespace {

TEST(UnitsTest, NamesAndFactorsOfEveryEntry) {
  struct Case {
    int index;
    const char* length_name;
    double centimetres;
    const char* time_name;
    double seconds;
  };
  for (const Case& c : std::initializer_list<Case>{
           {ListIndex(LengthUnit::kInches), "in", 2.54, "sec", 1},
           {ListIndex(LengthUnit::kFeet), "ft", 30.48, "min", 60},
           {ListIndex(LengthUnit::kCentimetres), "cm", 1, "hr", 3600},
           {ListIndex(LengthUnit::kMetres), "m", 100, "day", 86400},
       }) {
    EXPECT_EQ(LengthUnitName(LengthUnitAt(c.index)), c.length_name);
    EXPECT_EQ(CentimetresPerUnit(LengthUnitAt(c.index)), c.centimetres);
    EXPECT_EQ(TimeUnitName(TimeUnitAt(c.index)), c.time_name);
    EXPECT_EQ(SecondsPerUnit(TimeUnitAt(c.index)), c.seconds);
  }
  // 2 × 30.48 = 60.96 and, below, 1.5 × 3600 = 5400.
  EXPECT_EQ(ToCentimetres(2, LengthUnit::kFeet), 60.96);
  EXPECT_EQ(ToSeconds(1.5, TimeUnit::kHours), 5400);
}

// The reciprocal is formed first: for these values x / factor differs from
// x × (1 / factor) in the last bit.
TEST(UnitsTest, FromCentimetresMultipliesByTheReciprocal) {
  struct Case {
    double centimetres;
    LengthUnit unit;
    double factor;
  };
  for (const Case& c : std::initializer_list<Case>{{351.375, LengthUnit::kFeet, 30.48},
                                                   {7, LengthUnit::kInches, 2.54},
                                                   {35, LengthUnit::kMetres, 100}}) {
    // Guards the test itself: if both ways of computing gave the same bits for a value, the check
    // below could not tell them apart.
    ASSERT_NE(c.centimetres / c.factor, c.centimetres * (1.0 / c.factor)) << c.centimetres;
    EXPECT_EQ(FromCentimetres(c.centimetres, c.unit), c.centimetres * (1.0 / c.factor))
        << c.centimetres;
  }
  EXPECT_EQ(FromCentimetres(12.5, LengthUnit::kCentimetres), 12.5);
}

// A list without a selection converts to 0; only naming its unit is a fault.
TEST(UnitsTest, IndexOutsideTheListGivesFactorZeroAndNoName) {
  // Covers the index for no selection and the first one past the end.
  for (const int index : {kNoSelection, static_cast<int>(kLengthUnits.size())}) {
    EXPECT_EQ(LengthUnitAt(index), std::nullopt);
    EXPECT_EQ(TimeUnitAt(index), std::nullopt);
    EXPECT_EQ(CentimetresPerUnit(LengthUnitAt(index)), 0.0);
    EXPECT_EQ(SecondsPerUnit(TimeUnitAt(index)), 0.0);
    EXPECT_EQ(ToCentimetres(5, LengthUnitAt(index)), 0.0);
    EXPECT_EQ(ToSeconds(5, TimeUnitAt(index)), 0.0);
    // The reciprocal of a zero factor would be infinite, so 0 has to come from a case of its own.
    EXPECT_EQ(FromCentimetres(5, LengthUnitAt(index)), 0.0);
    for (const auto& name_of : std::initializer_list<std::function<void()>>{
             [index] { LengthUnitName(LengthUnitAt(index)); },
             [index] { TimeUnitName(TimeUnitAt(index)); }}) {
      // Caught by hand, because EXPECT_THROW would check the type of the fault but not its code.
      try {
        name_of();
        ADD_FAILURE() << "no fault for index " << index;
      } catch (const Fault& fault) {
        EXPECT_EQ(fault.code(), FaultCode::kSubscriptOutOfRange);
      }
    }
  }
}

TEST(UnitsTest, ConductivityInMetresPerDay) {
  ProjectRecord record;
  record.Choice(ChoiceKey::KLENGTHUNITS) = ListIndex(LengthUnit::kMetres);
  record.Choice(ChoiceKey::KTIMEUNITS) = ListIndex(TimeUnit::kDays);
  // 1e-3 cm/s × 86400 s/day ÷ 100 cm/m = 0.864 m/day.
  const double k = ConductivityInDisplayUnits(record, 1e-3);
  EXPECT_DOUBLE_EQ(k, 0.864);
  EXPECT_EQ(ResultText(k), "0.864");
}

}  // namespace
}  // namespace quenzo::model
