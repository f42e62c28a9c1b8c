/*
 * Checks the reading of delimited text exports from the outside in: text into numbered lines, a
 * line into fields, the guess of delimiter and decimal mark from the whole text, and numbers read
 * with that mark. Two helpers gather what the line cursor and the field splitter yield, so one
 * comparison covers content, count and order. Splitting only cuts views out of a line; undoing
 * doubled quotes and converting bytes to UTF-8 is left to FieldText.
 */
#include "import/delimited_format.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "import/delimited_fields.h"

namespace quenzo::import {
namespace {

// The views own no characters, so the line must outlive the result; the callers here pass
// literals.
std::vector<std::string_view> Fields(std::string_view line, char delimiter) {
  std::vector<std::string_view> fields;
  SplitFields(line, delimiter, fields);
  return fields;
}

std::vector<std::string> Lines(std::string_view text) {
  std::vector<std::string> lines;
  TextLines cursor(text);
  // The number goes into the text so that a line end counted twice shows: taking \r\n as two ends
  // would turn 2:b into 3:b.
  for (TextLine line; cursor.Next(line);) {
    lines.push_back(std::to_string(line.number) + ":" + std::string(line.text));
  }
  return lines;
}

TEST(DelimitedFieldsTest, LinesEndAtEveryKindOfLineEnd) {
  EXPECT_EQ(Lines("\xEF\xBB\xBF"
                  "a\r\nb\rc\nd"),
            (std::vector<std::string>{"1:a", "2:b", "3:c", "4:d"}));
  EXPECT_EQ(Lines("a\r\n\r\nb\n"), (std::vector<std::string>{"1:a", "2:", "3:b"}));
  // Only \r followed by \n is one end; in this order they are two, hence two empty lines.
  EXPECT_EQ(Lines("\n\r"), (std::vector<std::string>{"1:", "2:"}));
  EXPECT_TRUE(Lines("").empty());
}

TEST(DelimitedFieldsTest, FieldsAreTrimmedAndQuotesKeepDelimiters) {
  using V = std::vector<std::string_view>;
  EXPECT_EQ(Fields(" a , b ,c", ','), (V{"a", "b", "c"}));
  EXPECT_EQ(Fields("a,,", ','), (V{"a", "", ""}));
  EXPECT_EQ(Fields("", ','), (V{""}));
  EXPECT_EQ(Fields("\"12,5\";\"x\" ;3", ';'), (V{"12,5", "x", "3"}));
  EXPECT_EQ(Fields("\"North, field\",2", ','), (V{"North, field", "2"}));
  EXPECT_EQ(Fields("\"say \"\"hi\"\"\",2", ','), (V{"say \"\"hi\"\"", "2"}));
  EXPECT_EQ(FieldText("say \"\"hi\"\""), "say \"hi\"");
  // UTF-8 stays; other bytes are Windows-1252, as the project files are.
  EXPECT_EQ(FieldText("Temp (\xC2\xB0"
                      "C)"),
            "Temp (\xC2\xB0"
            "C)");
  EXPECT_EQ(FieldText("Temp (\xB0"
                      "C)"),
            "Temp (\xC2\xB0"
            "C)");
  // Both bytes are then read singly: C0 is U+00C0 and becomes C3 80, while 80 is the euro sign in
  // Windows-1252 and becomes E2 82 AC.
  EXPECT_EQ(FieldText("\xC0\x80"), "\xC3\x80\xE2\x82\xAC");  // an overlong form is no UTF-8
  EXPECT_EQ(Fields("\"open,2", ','), (V{"open,2"}));
  EXPECT_EQ(Fields("a\t b\t", '\t'), (V{"a", "b", ""}));
}

struct FormatCase {
  std::string name;
  std::string text;
  DelimitedFormat format;
};

TEST(DelimitedFormatTest, DelimiterAndDecimalMarkFromTheTable) {
  // In the case where the tab wins, each line also holds exactly one comma, so an even count alone
  // cannot settle the delimiter.
  const FormatCase cases[] = {
      {"comma under a metadata head",
       "Logger; model 3\nSite,North, west\n\nTime,Level,Temp\n1,2.5,3\n2,2.4,3\n3,2.3,3\n",
       {',', '.'}},
      {"semicolon with decimal commas", "Time;Level\n0;12,5\n0,5;12,25\n1;12\n", {';', ','}},
      {"semicolon with points", "Time;Level\n0;12.5\n0.5;12.25\n1;12\n", {';', '.'}},
      {"tab with decimal commas", "Time\tLevel\n0\t12,5\n1\t12,25\n", {'\t', ','}},
      {"tab beats a comma in every line", "Time\tLevel, ft\n0\t1,5\n1\t2,5\n", {'\t', ','}},
      {"quoted decimal commas in a comma file",
       "\"Time\",\"Level\"\n\"0\",\"12,5\"\n\"1\",\"12,25\"\n",
       {',', '.'}},
      {"a point anywhere keeps the point", "T;L;P\n0;12,5;1.5\n1;12,25;1.5\n", {';', '.'}},
      {"one column", "12\n13\n", {',', '.'}},
      {"clock times are no decimal commas",
       "Time;Level\n12:00:00,5;12\n12:00:01,5;11\n",
       {';', '.'}},
  };
  for (const FormatCase& c : cases) EXPECT_EQ(DetectDelimitedFormat(c.text), c.format) << c.name;
}

TEST(DelimitedFormatTest, NumbersInTheExportsDecimalMark) {
  EXPECT_EQ(ParseExportNumber("12,5", ','), 12.5);
  EXPECT_EQ(ParseExportNumber("-1,5E-3", ','), -1.5e-3);
  EXPECT_FALSE(ParseExportNumber("12.5", ','));
  EXPECT_FALSE(ParseExportNumber("1.234,5", ','));
  EXPECT_FALSE(ParseExportNumber("12,5", '.'));
  EXPECT_EQ(ParseExportNumber(" 12.5 ", '.'), 12.5);
  EXPECT_FALSE(ParseExportNumber("1e400", '.'));
  // Seventy ones are about 1.1e69, well inside a double's range, yet a field this long is refused.
  EXPECT_FALSE(ParseExportNumber(std::string(70, '1'), ','));
  EXPECT_EQ(GridNumberText("12,50", ','), "12.50");
  EXPECT_EQ(GridNumberText("12.50", '.'), "12.50");
}

}  // namespace
}  // namespace quenzo::import
