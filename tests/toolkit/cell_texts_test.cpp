#include "toolkit/cell_texts.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <numeric>
#include <string>
#include <vector>

namespace quenzo::toolkit {
namespace {

constexpr int kColumns = 2;

using Table = std::vector<std::vector<std::string>>;

// The store against the same table held as plain strings.
::testing::AssertionResult Holds(const CellTexts& texts, const Table& expected) {
  if (texts.Rows() != static_cast<int>(expected.size())) {
    return ::testing::AssertionFailure() << texts.Rows() << " rows, not " << expected.size();
  }
  for (int row = 0; row < texts.Rows(); ++row) {
    for (int column = 0; column < texts.Columns(); ++column) {
      const std::string& text = expected[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)];
      if (texts.Cell(row, column) != text) {
        return ::testing::AssertionFailure() << "row " << row << ", column " << column << ": \""
                                             << texts.Cell(row, column) << "\", not \"" << text << "\"";
      }
    }
  }
  return ::testing::AssertionSuccess();
}

std::vector<std::string> Row(const std::string& text) { return std::vector<std::string>(kColumns, text); }

// A text that names its row, of a length that varies with it.
std::string TextOf(std::uint32_t seed) { return std::string(seed % 23, 'a') + std::to_string(seed); }

// Tens of thousands of rows, so that every operation meets the seams
// between chunks, the splitting of a chunk grown too big and the merging of
// one cut too small: each against plain strings, and a copy taken before
// them keeps its texts.
TEST(CellTextsTest, BlockOperationsAcrossManyChunksKeepEveryText) {
  CellTexts texts(kColumns);
  texts.Reserve(70'000, 70'000 * 12);
  Table expected;
  for (int row = 0; row < 70'000; ++row) {
    texts.AppendRow();
    texts.Set(row, 0, TextOf(static_cast<std::uint32_t>(row)));
    texts.Set(row, 1, std::to_string(row));
    expected.push_back({TextOf(static_cast<std::uint32_t>(row)), std::to_string(row)});
  }
  ASSERT_TRUE(Holds(texts, expected));
  const CellTexts copy = texts;
  const Table copied = expected;

  std::uint32_t state = 7;
  const auto next = [&](std::uint32_t below) {
    state = state * 1103515245u + 12345u;
    return static_cast<int>((state >> 8) % below);
  };
  for (int step = 0; step < 60; ++step) {
    const int rows = texts.Rows();
    switch (step % 5) {
      case 0: {  // a big insert grows one chunk past twice its size
        const int first = next(static_cast<std::uint32_t>(rows) + 1);
        const int count = step % 2 == 0 ? 40'000 : 1 + next(300);
        texts.InsertRows(first, count);
        expected.insert(expected.begin() + first, static_cast<std::size_t>(count), Row(""));
        break;
      }
      case 1: {  // a removal across chunks leaves small ones at its ends
        const int first = next(static_cast<std::uint32_t>(rows));
        const int count = next(static_cast<std::uint32_t>(std::min(rows - first, 35'000)) + 1);
        texts.RemoveRows(first, count);
        expected.erase(expected.begin() + first, expected.begin() + first + count);
        break;
      }
      case 2: {  // texts that grow, shrink and empty, over the whole table
        for (int edit = 0; edit < 3000; ++edit) {
          const int row = next(static_cast<std::uint32_t>(rows));
          const int column = next(kColumns);
          const std::string text = TextOf(state >> 3).substr(0, static_cast<std::size_t>(next(30)));
          texts.Set(row, column, text);
          expected[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)] = text;
        }
        break;
      }
      case 3: {  // rows from a start on reordered, some dropped, empty ones added
        const int first = next(static_cast<std::uint32_t>(rows) + 1);
        std::vector<int> order(static_cast<std::size_t>(rows - first));
        std::iota(order.begin(), order.end(), 0);
        for (std::size_t i = order.size(); i > 1; --i) {
          std::swap(order[i - 1], order[static_cast<std::size_t>(next(static_cast<std::uint32_t>(i)))]);
        }
        order.resize(order.size() - static_cast<std::size_t>(next(static_cast<std::uint32_t>(order.size()) + 1) / 2));
        const int new_rows = static_cast<int>(order.size()) + next(100);
        Table arranged(expected.begin(), expected.begin() + first);
        for (int from : order) arranged.push_back(expected[static_cast<std::size_t>(first + from)]);
        arranged.resize(static_cast<std::size_t>(first + new_rows), Row(""));
        texts.Rearrange(first, order, new_rows);
        expected = std::move(arranged);
        break;
      }
      case 4: {  // the table cut or grown at its end
        const int new_rows = next(90'000);
        texts.Resize(new_rows);
        expected.resize(static_cast<std::size_t>(new_rows), Row(""));
        break;
      }
    }
    ASSERT_TRUE(Holds(texts, expected)) << "step " << step;
  }
  EXPECT_TRUE(Holds(copy, copied));
}

// A copy shares the chunks, and a change on either side leaves the other as
// it was, whichever chunk it falls in.
TEST(CellTextsTest, CopiesKeepTheirTextsWhicheverSideChanges) {
  CellTexts texts(kColumns, 50'000);
  for (int row = 0; row < texts.Rows(); row += 997) texts.Set(row, 0, TextOf(static_cast<std::uint32_t>(row)));
  CellTexts copy = texts;
  texts.Set(0, 0, "first");
  copy.Set(49'850, 0, "last");
  texts.Set(20'000, 1, "middle");
  texts.RemoveRows(10, 5);
  copy.InsertRows(5, 3);
  EXPECT_EQ(texts.Cell(0, 0), "first");
  EXPECT_EQ(copy.Cell(0, 0), TextOf(0));
  EXPECT_EQ(copy.Cell(49'853, 0), "last");
  EXPECT_EQ(texts.Cell(49'850 - 5, 0), TextOf(49'850));
  EXPECT_EQ(texts.Cell(20'000 - 5, 1), "middle");
  EXPECT_EQ(copy.Cell(20'003, 1), "");
  EXPECT_EQ(texts.Rows(), 50'000 - 5);
  EXPECT_EQ(copy.Rows(), 50'000 + 3);
}

// Views of the table's own cells, from several chunks, stored into cells
// whose texts move as they grow: every text arrives whole.
TEST(CellTextsTest, SetBlockTakesTheTablesOwnTexts) {
  CellTexts texts(kColumns, 40'000);
  const std::string long_text(5000, 'L');
  texts.Set(1, 0, "short");
  texts.Set(39'000, 1, long_text);
  texts.Set(20'000, 0, "mid");
  const std::string_view views[] = {texts.Cell(39'000, 1), texts.Cell(20'000, 0), texts.Cell(1, 0), "new"};
  texts.SetBlock(1, 0, kColumns, views);
  EXPECT_EQ(texts.Cell(1, 0), long_text);
  EXPECT_EQ(texts.Cell(1, 1), "mid");
  EXPECT_EQ(texts.Cell(2, 0), "short");
  EXPECT_EQ(texts.Cell(2, 1), "new");
  EXPECT_EQ(texts.Cell(39'000, 1), long_text);
}

// A row appended with its texts holds them, the cells it is not given
// empty, across the chunks a long table takes, also when a text is one of
// the table's own.
TEST(CellTextsTest, AppendRowWithTextsStoresThemInItsCells) {
  CellTexts texts(kColumns);
  Table expected;
  for (int row = 0; row < 40'000; ++row) {
    const std::string number = std::to_string(row);
    const std::string_view row_texts[] = {number, row % 3 == 0 ? "" : "level"};
    EXPECT_EQ(texts.AppendRow(std::span(row_texts, 1 + row % 2)), row);
    expected.push_back({number, row % 2 == 1 && row % 3 != 0 ? "level" : ""});
  }
  const std::string_view own[] = {texts.Cell(39'999, 0), texts.Cell(1, 1)};
  texts.AppendRow(own);
  expected.push_back({"39999", "level"});
  EXPECT_TRUE(Holds(texts, expected));
  const std::string_view too_many[] = {"a", "b", "c"};
  EXPECT_THROW(texts.AppendRow(too_many), std::invalid_argument);
  EXPECT_EQ(texts.Rows(), 40'001);
}

// A row appended from the texts of the row before it in the same buffer:
// storing the first may move the buffer the second points into, and both
// must still come out whole.
TEST(CellTextsTest, AppendRowOfTheTablesOwnTextsKeepsThemWhole) {
  CellTexts texts(kColumns);
  const std::string long_text(1000, 't');
  const std::string_view first[] = {long_text, "level"};
  texts.AppendRow(first);
  const std::string_view own[] = {texts.Cell(0, 0), texts.Cell(0, 1)};
  EXPECT_EQ(texts.AppendRow(own), 1);
  EXPECT_TRUE(Holds(texts, {{long_text, "level"}, {long_text, "level"}}));
}

// Parts built aside, of sizes that end in the middle of a chunk or make a
// chunk of a few rows, joined in order: every row where it belongs, and the
// joined table changes as any other. A part's small last chunk is moved into
// the chunk before it when the next part comes, and a copy that shares that
// chunk keeps its texts.
TEST(CellTextsTest, AppendRowsJoinsPartsInOrder) {
  CellTexts joined(kColumns, 1);
  joined.Set(0, 0, "heading");
  Table expected = {{"heading", ""}};
  CellTexts copy(kColumns);
  Table copy_expected;
  int number = 0;
  for (const int part_rows : {20'000, 3, 0, 17'000, 20'252, 20'252}) {
    if (number == 20'000) {
      copy = joined;
      copy_expected = expected;
    }
    CellTexts part(kColumns);
    part.Reserve(static_cast<std::size_t>(part_rows), 0);
    for (int row = 0; row < part_rows; ++row, ++number) {
      part.AppendRow();
      part.Set(row, 1, std::to_string(number));
      expected.push_back({"", std::to_string(number)});
    }
    joined.AppendRows(std::move(part));
  }
  joined.Set(20'002, 0, "joined");
  expected[20'002][0] = "joined";
  EXPECT_TRUE(Holds(joined, expected));
  copy.InsertRows(0, 1);
  copy_expected.insert(copy_expected.begin(), Row(""));
  EXPECT_TRUE(Holds(copy, copy_expected));
  EXPECT_THROW(joined.AppendRows(CellTexts(kColumns + 1)), std::invalid_argument);
}

}  // namespace
}  // namespace quenzo::toolkit
