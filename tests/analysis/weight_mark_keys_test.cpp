#include "analysis/mark_keys.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/session.h"

namespace quenzo::analysis {
namespace {

using model::kWeightMarkColumn;

// A weight grid of four rows marked "Use", "Ignore", " use " and "x".
struct MarkGrid {
  MarkGrid() {
    grid_.EmptyTo(4);
    const char* marks[] = {"Use", "Ignore", " use ", "x"};
    for (int row = 1; row <= 4; ++row) grid_.SetMark(row, marks[row - 1]);
  }

  void Select(int current_row, int current_column, int end_row, int end_column) {
    grid_.SetCurrent({current_row, current_column});
    grid_.SetSelectionEnd({end_row, end_column});
  }

  std::vector<std::string> Marks() const {
    std::vector<std::string> marks;
    for (int row = 1; row < grid_.Rows(); ++row) marks.push_back(grid_.CellText(row, kWeightMarkColumn));
    return marks;
  }

  model::WeightGrid grid_;
};

class WeightMarkKeysTest : public ::testing::Test, protected MarkGrid {};

TEST_F(WeightMarkKeysTest, KeysSetOrToggleTheMarksOfTheSelectedRows) {
  struct Case {
    char key;
    std::vector<std::string> marks;
  };
  const Case cases[] = {
      {'U', {"Use", "Use", "Use", "x"}},
      {'i', {"Use", "Ignore", "Ignore", "x"}},
      {' ', {"Use", "Use", "Ignore", "x"}},
  };
  for (const Case& test : cases) {
    MarkGrid fresh;
    // Extended upwards: rows 2 to 3.
    fresh.Select(3, kWeightMarkColumn, 2, kWeightMarkColumn);
    EXPECT_TRUE(PressMarkKey(fresh.grid_, test.key)) << test.key;
    EXPECT_EQ(fresh.Marks(), test.marks) << test.key;
  }
}

TEST_F(WeightMarkKeysTest, SpaceMakesAnythingButUseIntoUse) {
  Select(1, kWeightMarkColumn, 4, kWeightMarkColumn);
  EXPECT_TRUE(PressMarkKey(grid_, ' '));
  EXPECT_EQ(Marks(), (std::vector<std::string>{"Ignore", "Use", "Ignore", "Use"}));
}

TEST_F(WeightMarkKeysTest, NothingChangesOutsideTheMarkColumnOrForOtherKeys) {
  const std::vector<std::string> before = Marks();
  Select(1, kWeightMarkColumn - 1, 2, kWeightMarkColumn);
  EXPECT_FALSE(PressMarkKey(grid_, 'U'));
  Select(1, kWeightMarkColumn, 2, kWeightMarkColumn - 1);
  EXPECT_FALSE(PressMarkKey(grid_, 'I'));
  Select(1, kWeightMarkColumn, 2, kWeightMarkColumn);
  EXPECT_FALSE(PressMarkKey(grid_, 'x'));
  EXPECT_EQ(Marks(), before);
}

}  // namespace
}  // namespace quenzo::analysis
