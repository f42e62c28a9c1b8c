/*
 * Checks the recent-files list by adding, removing and constructing paths and comparing the whole
 * list, newest first, after each stage.
 */
#include "model/recent_files.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace quenzo::model {
namespace {

using Paths = std::vector<std::string>;

TEST(RecentFilesTest, KeepsTheLatestFirstEachOnceAndEightAtMost) {
  RecentFiles recent;
  for (const char* path : {"a", "b", "c"}) recent.Add(path);
  EXPECT_EQ(recent.Paths(), (Paths{"c", "b", "a"}));
  // Opened again: it moves up, and is not listed twice.
  recent.Add("a");
  EXPECT_EQ(recent.Paths(), (Paths{"a", "c", "b"}));
  // Nine distinct paths have now been added, so the oldest, "b", drops off the end.
  for (const char* path : {"d", "e", "f", "g", "h", "i"}) recent.Add(path);
  EXPECT_EQ(recent.Paths(), (Paths{"i", "h", "g", "f", "e", "d", "a", "c"}));
  recent.Remove("g");
  recent.Remove("not listed");
  EXPECT_EQ(recent.Paths(), (Paths{"i", "h", "f", "e", "d", "a", "c"}));
}

TEST(RecentFilesTest, AListAsKeptIsCleanedOfBlanksRepeatsAndExtras) {
  // Once the blank and the second "x" are gone nine paths remain, and the last, "7", is cut.
  const RecentFiles recent(Paths{"x", "", "y", "x", "1", "2", "3", "4", "5", "6", "7"});
  EXPECT_EQ(recent.Paths(), (Paths{"x", "y", "1", "2", "3", "4", "5", "6"}));
}

}  // namespace
}  // namespace quenzo::model
