/*
 * Checks how readings are chosen for the line fit, from filling the grid to the weights.
 * FillWeightGrid lays out the rows with blank marks, ApplyIgnoreList sets Use or Ignore from saved
 * keys, HandleMarkKey changes marks from the keyboard, and SelectFitPoints turns the marks into
 * weights and a new list of keys. The grid must be filled from the table before marks are applied,
 * since filling drops the old ones. A key is the time text followed directly by the reading text.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "analysis/fit_mark.h"
#include "analysis/fit_point_selection.h"
#include "analysis/least_squares_line.h"
#include "analysis/ignore_list_marks.h"
#include "analysis/mark_keys.h"
#include "analysis/recovery_points.h"
#include "analysis/weight_grid_fill.h"
#include "model/session.h"
#include "support/point_texts.h"
#include "toolkit/cell_texts.h"

namespace quenzo::analysis {
namespace {

using model::kWeightMarkColumn;
using testing::TableOf;

// Row 0 is the heading and is left out, so marks[i] belongs to grid row i + 1 and to point i.
std::vector<std::string> Marks(const model::WeightGrid& grid) {
  std::vector<std::string> marks;
  for (int row = 1; row < grid.Rows(); ++row)
    marks.push_back(grid.CellText(row, kWeightMarkColumn));
  return marks;
}

// Five old rows shrink to two, and Rows() counts the heading as well, hence 3. New rows start with
// blank marks, while the heading text survives.
TEST(FillWeightGridTest, DropsOldRowsAndMarksAndKeepsTheHeading) {
  model::Session session;
  model::WeightGrid& grid = session.weight_grid;
  grid.SetHeading(kWeightMarkColumn, "Criteria");
  grid.EmptyTo(5);
  for (int row = 1; row < 6; ++row) grid.SetMark(row, "Ignore");

  FillWeightGrid(TableOf({{"0.5", "12"}, {"1", "11"}}), grid);
  ASSERT_EQ(grid.Rows(), 3);
  EXPECT_EQ(grid.Heading(kWeightMarkColumn), "Criteria");
  EXPECT_EQ(grid.CellText(2, 0), "2");
  EXPECT_EQ(grid.CellText(2, model::kWeightTimeColumn), "1");
  // The Y column shows the change in head, which TableOf sets to 1 by default, and not the reading
  // text "11".
  EXPECT_EQ(grid.CellText(2, model::kWeightYColumn), "1");
  EXPECT_EQ(Marks(grid), (std::vector<std::string>{"", ""}));

  // An empty table still leaves one numbered blank row under the heading.
  FillWeightGrid(TableOf({}), grid);
  ASSERT_EQ(grid.Rows(), 2);
  EXPECT_EQ(grid.CellText(1, 0), "1");
  EXPECT_EQ(grid.CellText(1, model::kWeightTimeColumn), "");
}

// Saved keys and the marks expected for the six readings of the test below, in row order.
struct IgnoreCase {
  const char* what;
  std::vector<std::string> ignore_list;
  std::vector<std::string> marks;
};

class ApplyIgnoreListTest : public ::testing::TestWithParam<IgnoreCase> {};

// Rows 2 and 4 are the same reading; rows 5 and 6 both have the key "1.52.3".
TEST_P(ApplyIgnoreListTest, MarksTheFirstPointOfEachKey) {
  const model::RecoveryTable table = TableOf(
      {{"0.5", "12"}, {"1", "11"}, {"1.5", "10.5"}, {"1", "11"}, {"1.5", "2.3"}, {"1.52", ".3"}});
  model::Session session;
  FillWeightGrid(table, session.weight_grid);
  ApplyIgnoreList(table, GetParam().ignore_list, session.weight_grid);
  EXPECT_EQ(Marks(session.weight_grid), GetParam().marks) << GetParam().what;
}

// Keys are the two texts joined without a separator, so "0.5" and "12" give "0.512". That is also
// why different readings can share a key. Blanks around a key are dropped, but a blank inside it
// prevents a match.
INSTANTIATE_TEST_SUITE_P(
    Keys, ApplyIgnoreListTest,
    ::testing::Values(
        IgnoreCase{"no keys", {}, {"Use", "Use", "Use", "Use", "Use", "Use"}},
        IgnoreCase{"one key", {"0.512"}, {"Ignore", "Use", "Use", "Use", "Use", "Use"}},
        IgnoreCase{"a repeated reading: its first row only",
                   {"111"},
                   {"Use", "Ignore", "Use", "Use", "Use", "Use"}},
        IgnoreCase{
            "the same key twice", {"111", "111"}, {"Use", "Ignore", "Use", "Use", "Use", "Use"}},
        IgnoreCase{"1.5|2.3 and 1.52|.3 join alike: the first wins",
                   {"1.52.3"},
                   {"Use", "Use", "Use", "Use", "Ignore", "Use"}},
        IgnoreCase{
            "a key that matches nothing", {"99"}, {"Use", "Use", "Use", "Use", "Use", "Use"}},
        IgnoreCase{"keys are trimmed",
                   {"  0.512 ", " 1.510.5 "},
                   {"Ignore", "Use", "Ignore", "Use", "Use", "Use"}},
        IgnoreCase{"keys are case- and blank-exact inside",
                   {"0.5 12"},
                   {"Use", "Use", "Use", "Use", "Use", "Use"}}),
    [](const auto& info) { return "Case" + std::to_string(info.index); });

// Each key marks its own first point, in any order of keys.
TEST(ApplyIgnoreListTest, MarksTheRightRowsOfALongTable) {
  // Point i has the key i followed by "5", so "995" means point 99 in row 100 and "05" means point
  // 0 in row 1. Key "305" fits points 30 and 70, and only row 31 may be marked. The keys are
  // deliberately out of table order, with one that matches nothing among them.
  model::RecoveryTable table;
  table.points.resize(100);
  for (std::size_t i = 0; i < table.points.size(); ++i) {
    // Point 70 repeats the reading of point 30.
    quenzo::testing::SetPointTexts(table, i, std::to_string(i == 70 ? 30 : i), "5");
  }
  // TableOf sets this count for the other tests; a table built by hand has to set it itself.
  table.y_text_count = table.points.size();
  model::Session session;
  FillWeightGrid(table, session.weight_grid);
  ApplyIgnoreList(table, {"995", "305", "missing", "05", "175"}, session.weight_grid);
  std::vector<std::string> expected(100, "Use");
  // The list holds grid rows, which start at 1, while the vector starts at 0.
  for (const int row : {100, 31, 1, 18}) expected[static_cast<std::size_t>(row - 1)] = "Ignore";
  EXPECT_EQ(Marks(session.weight_grid), expected);
}

// A table that is looked up in several blocks at once: a key met in more
// than one block marks its first point only.
TEST(ApplyIgnoreListTest, AKeyInSeveralBlocksOfALargeTableMarksItsFirstPoint) {
  constexpr std::size_t kPoints = 200'000;
  model::RecoveryTable table;
  table.points.resize(kPoints);
  // One shared text store for the whole table, with an extra row because row 0 is the heading.
  auto texts = std::make_shared<toolkit::CellTexts>(3, static_cast<int>(kPoints) + 1);
  for (std::size_t i = 0; i < kPoints; ++i) {
    // Points 150000 and 190000 repeat the texts of point 30, point 120000
    // those of point 40.
    const std::size_t like = i == 150'000 || i == 190'000 ? 30 : i == 120'000 ? 40 : i;
    const int row = static_cast<int>(i) + 1;
    texts->Set(row, model::kReadingTimeColumn, std::to_string(like));
    texts->Set(row, model::kReadingLevelColumn, "5");
    // Links the point to its texts; without the row number its key could not be formed from the
    // store.
    table.points[i].row = row;
  }
  table.texts = std::move(texts);
  table.y_text_count = kPoints;
  model::Session session;
  FillWeightGrid(table, session.weight_grid);
  // "305" also fits points 150000 and 190000, and "405" also fits point 120000, but the lowest
  // point must win whichever block finds it. "1500005" matches nothing, because point 150000
  // carries the text of point 30. "1999995" is the very last point.
  ApplyIgnoreList(table, {"1500005", "405", "1999995", "305"}, session.weight_grid);
  std::vector<std::string> expected(kPoints, "Use");
  for (const std::size_t point : {30, 40, 199'999}) expected[point] = "Ignore";
  EXPECT_EQ(Marks(session.weight_grid), expected);
}

// Applying the list writes every row, so a row marked Ignore by hand goes back to Use when its key
// is not in the list.
TEST(ApplyIgnoreListTest, OverwritesMarksLeftFromTheKeyboard) {
  const model::RecoveryTable table = TableOf({{"1", "2"}, {"3", "4"}});
  model::Session session;
  FillWeightGrid(table, session.weight_grid);
  session.weight_grid.SetMark(1, "Ignore");
  ApplyIgnoreList(table, {"34"}, session.weight_grid);
  EXPECT_EQ(Marks(session.weight_grid), (std::vector<std::string>{"Use", "Ignore"}));
}

TEST(MarkKeyForTest, LettersWithOrWithoutShiftAndSpace) {
  EXPECT_EQ(MarkKeyFor(' '), MarkKey::kSpace);
  EXPECT_EQ(MarkKeyFor('u'), MarkKey::kUse);
  EXPECT_EQ(MarkKeyFor('U'), MarkKey::kUse);
  EXPECT_EQ(MarkKeyFor('i'), MarkKey::kIgnore);
  EXPECT_EQ(MarkKeyFor('I'), MarkKey::kIgnore);
  // 'u' + 256 has the same low byte as 'u', so this value would pass for U if the code were cut
  // down to a char before the comparison.
  for (int other : {int{'x'}, int{'Y'}, int{'\r'}, 0, 'u' + 256}) {
    EXPECT_EQ(MarkKeyFor(other), std::nullopt) << other;
  }
}

// The selection runs from the current cell to the corner, which may lie above it. The marks are
// those of all five rows after the key.
struct KeyCase {
  const char* what;
  MarkKey key;
  toolkit::CellPosition current;
  toolkit::CellPosition corner;
  std::vector<std::string> marks;
};

class HandleMarkKeyTest : public ::testing::TestWithParam<KeyCase> {};

TEST_P(HandleMarkKeyTest, ChangesTheMarksOfTheSelectedRows) {
  model::Session session;
  model::WeightGrid& grid = session.weight_grid;
  grid.EmptyTo(5);
  // Mixed case, surrounding blanks and an empty mark, so that the cases show both how marks are
  // recognized and that unselected rows keep their exact text.
  const std::vector<std::string> before{"Use", " ignore ", "", " uSe", "Use"};
  for (int row = 1; row <= 5; ++row) grid.SetMark(row, before[row - 1]);
  grid.SetCurrent(GetParam().current);
  grid.SetSelectionEnd(GetParam().corner);
  HandleMarkKey(grid, GetParam().key);
  EXPECT_EQ(Marks(grid), GetParam().marks) << GetParam().what;
}

constexpr int kMark = kWeightMarkColumn;
constexpr int kTime = model::kWeightTimeColumn;

INSTANTIATE_TEST_SUITE_P(
    Keys, HandleMarkKeyTest,
    ::testing::Values(
        KeyCase{"Space toggles each row: USE in any case becomes Ignore, the rest Use",
                MarkKey::kSpace,
                {1, kMark},
                {4, kMark},
                {"Ignore", "Use", "Use", "Ignore", "Use"}},
        KeyCase{"U on one row",
                MarkKey::kUse,
                {2, kMark},
                {2, kMark},
                {"Use", "Use", "", " uSe", "Use"}},
        KeyCase{"I upwards from the current row",
                MarkKey::kIgnore,
                {5, kMark},
                {3, kMark},
                {"Use", " ignore ", "Ignore", "Ignore", "Ignore"}},
        KeyCase{"a selection over the time and mark columns does nothing",
                MarkKey::kUse,
                {2, kMark},
                {3, kTime},
                {"Use", " ignore ", "", " uSe", "Use"}},
        KeyCase{"a current cell outside the mark column does nothing",
                MarkKey::kIgnore,
                {1, kTime},
                {4, kMark},
                {"Use", " ignore ", "", " uSe", "Use"}}),
    [](const auto& info) { return "Case" + std::to_string(info.index); });

constexpr char kTooFewMessage[] =
    "Less than 2 valid (Y>0) data points have been selected (Use) for parameter estimation. "
    "Hydraulic conductivity cannot be estimated.";

// Holds a table of six readings, its grid and an ignore list. Points 0 and 4 have Y of 0 and
// -30.48, so they can never be used, whatever their marks say.
class SelectFitPointsTest : public ::testing::Test {
 protected:
  // Refills the grid first, which clears earlier marks. Rows beyond the given marks stay blank,
  // and there must not be more marks than rows.
  void Fill(std::vector<std::string> marks) {
    FillWeightGrid(table_, grid_);
    for (std::size_t i = 0; i < marks.size(); ++i) {
      grid_.SetMark(static_cast<int>(i) + 1, marks[i]);
    }
  }
  std::vector<double> Weights() const {
    std::vector<double> weights;
    for (std::size_t i = 0; i < table_.points.size(); ++i) {
      weights.push_back(model::Weight(table_, i));
    }
    return weights;
  }

  model::RecoveryTable table_ = TableOf({{"0", "10", 0, 0},
                                         {"0.5", "12", 30, 60.96},
                                         {"1", "11", 60, 30.48},
                                         {"1.5", "10.5", 90, 15.24},
                                         {"2", "9", 120, -30.48},
                                         {"2.5", "10.2", 150, 6.096}});
  model::WeightGrid grid_;
  // A leftover key that fits no reading. It has to disappear, since the selection builds the list
  // anew instead of adding to it.
  std::vector<std::string> ignore_list_{"stale key"};
};

TEST_F(SelectFitPointsTest, WeightsAndTheRebuiltIgnoreList) {
  Fill({"Use", " use ", "uSE", "IGNORE", "Use", ""});
  EXPECT_EQ(SelectFitPoints(table_, grid_, ignore_list_), model::Outcome{});
  // Y <= 0 is marked Ignore whatever it was and its key is saved; the empty
  // mark counts as neither: weight 0 and no key.
  EXPECT_EQ(Marks(grid_),
            (std::vector<std::string>{"Ignore", " use ", "uSE", "IGNORE", "Ignore", ""}));
  EXPECT_EQ(Weights(), (std::vector<double>{0, 1, 1, 0, 0, 0}));
  EXPECT_EQ(table_.used_count, 2);
  // Keys follow point order: "0" and "10", "1.5" and "10.5", "2" and "9". The first and last come
  // from readings with Y <= 0 that were marked Use.
  EXPECT_EQ(ignore_list_, (std::vector<std::string>{"010", "1.510.5", "29"}));
}

// Four rows are marked Use or would be counted, but points 0 and 4 lack a positive Y and point 1
// alone remains.
TEST_F(SelectFitPointsTest, FewerThanTwoUsedIsAnError) {
  Fill({"Use", "Use", "Ignore", "Ignore", "Use", "ignore"});
  const model::Outcome outcome = SelectFitPoints(table_, grid_, ignore_list_);
  EXPECT_EQ(outcome.flag, model::kError);
  EXPECT_EQ(outcome.message, kTooFewMessage);
  // The count, weights and ignore list are brought up to date even when the selection ends in an
  // error.
  EXPECT_EQ(table_.used_count, 1);
  EXPECT_EQ(Weights(), (std::vector<double>{0, 1, 0, 0, 0, 0}));
  EXPECT_EQ(ignore_list_, (std::vector<std::string>{"010", "111", "1.510.5", "29", "2.510.2"}));
}

// The error does not keep the old list: with no points there are no keys, so the stale one is
// removed.
TEST_F(SelectFitPointsTest, NoPointsIsAnErrorWithAnEmptyList) {
  table_.points.clear();
  Fill({});
  EXPECT_EQ(SelectFitPoints(table_, grid_, ignore_list_).message, kTooFewMessage);
  EXPECT_TRUE(ignore_list_.empty());
  EXPECT_EQ(table_.used_count, 0);
}

// Keys saved by one selection bring the same marks back on the next filling.
TEST_F(SelectFitPointsTest, SavedKeysRestoreTheMarks) {
  Fill({"Use", "Ignore", "Use", "Ignore", "Use", "Use"});
  // The selection also changes rows 1 and 5 to Ignore because of their Y, so the marks to restore
  // are read only after it. The next filling blanks them, and the saved keys alone must bring them
  // back.
  SelectFitPoints(table_, grid_, ignore_list_);
  const std::vector<std::string> marks = Marks(grid_);
  FillWeightGrid(table_, grid_);
  ApplyIgnoreList(table_, ignore_list_, grid_);
  EXPECT_EQ(Marks(grid_), marks);
}

// Enough points for the selection to be split into several blocks, with
// every kind of mark and some Y <= 0 throughout: the weights, the keys in
// point order and the line must be those of one pass over the points.
TEST(SelectFitPointsInBlocksTest, ManyPointsGiveWhatOnePassInPointOrderGives) {
  constexpr int kPoints = 30000;
  model::RecoveryTable table = TableOf({});
  auto texts = std::make_shared<toolkit::CellTexts>(3);
  texts->Resize(kPoints + 1);
  // Seven marks repeat against a Y <= 0 at every eleventh point. As 7 and 11 share no factor, each
  // mark meets both kinds of Y within 77 points. "maybe" and the empty mark count as neither Use
  // nor Ignore.
  const char* const marks[] = {"Use", "Ignore", " use ", "IGNORE ", "", "maybe", "Use"};
  std::vector<double> x, y, w;
  std::vector<std::string> keys;
  for (int i = 0; i < kPoints; ++i) {
    model::RecoveryPoint& point = table.points.emplace_back();
    point.row = i + 1;
    point.time = 0.25 * i;
    point.y = i % 11 == 0 ? -1.0 : 50 * std::exp(-1e-4 * i) + 1e-3 * (i % 13);
    texts->Set(point.row, model::kReadingTimeColumn, std::to_string(i));
    texts->Set(point.row, model::kReadingLevelColumn, "r" + std::to_string(i % 97));
    // Repeats the selection's rule in one plain pass: a Y <= 0 overrides the mark with Ignore,
    // then the mark decides the weight and whether a key is saved.
    const std::string_view mark = point.y <= 0 ? kIgnoreMark : marks[i % 7];
    const bool used = point.y > 0 && IsUseMark(mark);
    x.push_back(point.time);
    // The line is fitted to ln Y. Where Y <= 0 there is no logarithm, so 0 stands in and the
    // weight of 0 keeps it out of the fit.
    y.push_back(point.y > 0 ? std::log(point.y) : 0);
    w.push_back(used ? 1 : 0);
    if (IsIgnoreMark(mark)) keys.push_back(std::to_string(i) + "r" + std::to_string(i % 97));
  }
  table.texts = texts;
  table.y_text_count = table.points.size();
  model::WeightGrid grid;
  FillWeightGrid(table, grid);
  // The grid gets the marks as typed, also for points with Y <= 0, so that the selection has to
  // turn those into Ignore itself.
  for (int i = 0; i < kPoints; ++i) grid.SetMark(i + 1, marks[i % 7]);

  std::vector<std::string> ignore_list;
  LeastSquaresSums sums;
  // This overload also collects the sums for the line during the selection, so the fit needs no
  // second pass over the points.
  ASSERT_EQ(SelectFitPoints(table, grid, ignore_list, sums), model::Outcome{});
  EXPECT_EQ(ignore_list, keys);
  std::vector<double> weights;
  for (std::size_t i = 0; i < table.points.size(); ++i) weights.push_back(model::Weight(table, i));
  EXPECT_EQ(weights, w);
  EXPECT_EQ(table.used_count, static_cast<int>(std::count(w.begin(), w.end(), 1.0)));

  double slope = 0, intercept = 0, expected_slope = 0, expected_intercept = 0;
  sums.Solve(slope, intercept);
  LeastSquaresLine(x, y, w, expected_slope, expected_intercept);
  // Compared for exact equality, not within a tolerance: splitting the points into blocks must not
  // change even the last digit of the slope or intercept.
  EXPECT_EQ(slope, expected_slope);
  EXPECT_EQ(intercept, expected_intercept);
}

}  // namespace
}  // namespace quenzo::analysis
