/*
 * Tests a reader that splits text into quoted or bare fields, numbers and whole lines, first on
 * bytes in memory and then on files loaded in pieces. The parameterized test runs a list of steps
 * on one reader, so each step starts where the one before it stopped, including after a fault. The
 * loading tests show that fetching a file bit by bit gives the same results, with the in-memory
 * reader as the reference for the last of them.
 */
#include "files/field_reader.h"

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <random>
#include <string>
#include <variant>
#include <vector>

#include "files/temporary_folder.h"
#include "model/fault.h"

namespace quenzo::files {
namespace {

// One step of a reading and what it must give: a text, a number, or the
// fault it must raise.
struct Step {
  // Chooses the reader method for the step. Text and line steps both expect a string, so the
  // expected value alone could not tell them apart.
  enum Kind { kText, kNumber, kLine } kind;
  // Variants are equal only when they hold the same alternative, so a fault can never pass for a
  // text or a number.
  std::variant<std::string, double, model::FaultCode> expected;
};

Step Text(std::string text) { return {Step::kText, std::move(text)}; }
Step Number(double value) { return {Step::kNumber, value}; }
Step Line(std::string text) { return {Step::kLine, std::move(text)}; }
Step Fails(Step::Kind kind, model::FaultCode code) { return {kind, code}; }

struct ReaderCase {
  std::string name;
  std::string bytes;
  std::vector<Step> steps;
  // Most cases must use up their bytes completely. A case that stops early has to say so with
  // false.
  bool at_end_after = true;
};

class FieldReaderTest : public ::testing::TestWithParam<ReaderCase> {};

TEST_P(FieldReaderTest, ReadsTheStepsInOrder) {
  const ReaderCase& c = GetParam();
  // One reader serves all steps; a new one for each step would hide errors in where a field ends.
  FieldReader reader(c.bytes);
  for (std::size_t i = 0; i < c.steps.size(); ++i) {
    SCOPED_TRACE("step " + std::to_string(i));
    const Step& step = c.steps[i];
    // Turns a raised fault into an ordinary value, so that results and faults go through one
    // comparison and the next step can follow a fault.
    auto read = [&]() -> std::variant<std::string, double, model::FaultCode> {
      try {
        switch (step.kind) {
          case Step::kText: return reader.ReadTextField();
          case Step::kNumber: return reader.ReadNumberField();
          case Step::kLine: return reader.ReadLine();
        }
      } catch (const model::Fault& fault) {
        return fault.code();
      }
      // Reached only if the kind is none of the three; it then gives an empty string, the first
      // alternative.
      return {};
    };
    EXPECT_EQ(read(), step.expected);
  }
  EXPECT_EQ(reader.AtEnd(), c.at_end_after);
}

using model::FaultCode;

// Some traces: four quote marks are an opening quote, a doubled one and a closing one, so the
// field is a single quote mark. A line with just a comma holds two empty fields. After "5" the
// blanks and the line end are consumed with the number, so the next line read is the heading. A
// failed "abc" is consumed up to its comma, so 5 comes next, while a quoted "1" is no number.
INSTANTIATE_TEST_SUITE_P(
    Cases, FieldReaderTest,
    ::testing::Values(
        ReaderCase{"QuotedAndBareFields", "\"a b\",c ,  d  \r\n",
                   {Text("a b"), Text("c"), Text("d")}},
        ReaderCase{"EveryLineEndEndsALine", "x\ny\rz\r\n\n",
                   {Line("x"), Line("y"), Line("z"), Line("")}},
        ReaderCase{"LineEndsEndBareFields", "a\rb\nc\r\nd", {Text("a"), Text("b"), Text("c"), Text("d")}},
        ReaderCase{"TextAfterTheClosingQuoteIsSkipped", "\"ab\"cd,e\r\n\"x\" y\rz",
                   {Text("ab"), Text("e"), Text("x"), Text("z")}},
        ReaderCase{"DoubledQuoteInsideAQuotedField", "\"say \"\"hi\"\"\",\"\"\"\"\r\n",
                   {Text("say \"hi\""), Text("\"")}},
        ReaderCase{"EmptyFields", "\"\",\"\"\r\n,\r\n",
                   {Text(""), Text(""), Text(""), Text("")}},
        ReaderCase{"UnclosedQuoteRunsToTheEnd", "\"abc, def", {Text("abc, def")}},
        ReaderCase{"BlanksLeftAtTheEndReadAsAnEmptyField", "   ", {Text("")}},
        ReaderCase{"Windows1252BytesComeBackAsUtf8", "\"Caf\xE9 \x80\x97\"",
                   {Text("Caf\xC3\xA9 \xE2\x82\xAC\xE2\x80\x94")}},
        ReaderCase{"NumbersBetweenBlanksCommasAndLineEnds", "  12.5 , -3\r\n4e2 \r\n\r\n\t7",
                   {Number(12.5), Number(-3), Number(400), Number(7)}},
        ReaderCase{"NumberThenTheRestOfItsLine", "5  \r\nheading (min)\r\n",
                   {Number(5), Line("heading (min)")}},
        ReaderCase{"NumberFieldLeavesTheNextLineAlone", "1,2\r\n\"x\"",
                   {Number(1), Number(2), Text("x")}},
        ReaderCase{"NonNumericNumberIsConsumed", "abc,5\r\n\"1\"\r\n7",
                   {Fails(Step::kNumber, FaultCode::kTypeMismatch), Number(5),
                    Fails(Step::kNumber, FaultCode::kTypeMismatch), Number(7)}},
        ReaderCase{"NothingLeftIsPastTheEnd", "",
                   {Fails(Step::kText, FaultCode::kInputPastEndOfFile),
                    Fails(Step::kNumber, FaultCode::kInputPastEndOfFile),
                    Fails(Step::kLine, FaultCode::kInputPastEndOfFile)}},
        ReaderCase{"OnlyLineEndsLeftIsPastTheEndForANumber", " \r\n \r\n",
                   {Fails(Step::kNumber, FaultCode::kInputPastEndOfFile)}},
        ReaderCase{"AFieldCutShortLeavesTheRestUnread", "\"SITEID\",\"SITENAME\"",
                   {Text("SITEID"), Text("SITENAME"),
                    Fails(Step::kText, FaultCode::kInputPastEndOfFile)}},
        ReaderCase{"NotAtEndBeforeTheLastField", "a,b", {Text("a")}, false}),
    [](const auto& info) { return info.param.name; });

// A file is told from its first lines: the rest is loaded only when asked
// for, and reading goes on where it stood.
TEST(FieldReaderLoadingTest, LoadsTheFirstLinesThenTheRest) {
  testing::TemporaryFolder folder;
  const std::string path = folder.File("lines.txt");
  std::string bytes;
  // Gives 228,894 bytes, several times the 65,536 that the first piece holds in the next test.
  for (int line = 1; line <= 20000; ++line) bytes += "line " + std::to_string(line) + "\r\n";
  testing::WriteBytes(path, bytes);

  FieldReader reader = FieldReader::OpenLines(path, 1);
  // Proves that opening did not load the whole file: less than half of it is held.
  EXPECT_LT(reader.Rest().size(), bytes.size() / 2);
  EXPECT_EQ(reader.ReadLine(), "line 1");
  reader.LoadLines(5);
  for (int line = 2; line <= 5; ++line) EXPECT_EQ(reader.ReadLine(), "line " + std::to_string(line));
  // Must come before the loop, which runs until the reader has nothing left.
  reader.LoadRest();
  std::string rest;
  while (!reader.AtEnd()) rest += reader.ReadLine() + "\r\n";
  EXPECT_EQ(rest, std::string_view(bytes).substr(bytes.find("line 6\r\n")));
}

// The first piece read ends between the CR and the LF of line 1's end.
TEST(FieldReaderLoadingTest, ALineEndSplitBetweenTwoPiecesIsOneLineEnd) {
  testing::TemporaryFolder folder;
  const std::string path = folder.File("split.txt");
  // 65,535 letters and the CR make 65,536 bytes, so the LF is the first byte of the next piece.
  const std::string first(65535, 'x');
  testing::WriteBytes(path, first + "\r\nsecond\r\nthird");
  FieldReader reader = FieldReader::OpenLines(path, 1);
  EXPECT_EQ(reader.ReadLine(), first);
  reader.LoadLines(2);
  // Had the LF counted as a line end of its own, an empty line would come back here.
  EXPECT_EQ(reader.ReadLine(), "second");
  EXPECT_FALSE(reader.AtEnd());
}

// A file read block by block gives the fields it gives in memory, wherever
// the blocks end: inside a field, between a doubled quote's two halves,
// between a CR and its LF, and inside a quoted field longer than a block.
TEST(FieldReaderLoadingTest, FieldsAcrossBlockEndsReadAsInMemory) {
  // The seed is fixed and the generator's sequence is set by the standard, so each run builds the
  // same body.
  std::mt19937 random(5);
  std::string body;
  const std::array<std::string, 8> pieces{"\"RECDATA\"", "\"DATAPOINT\"", "\"1.5\"",
                                          " 12.25 ", "\"a \"\"b\"\" c\"", "\"\"",
                                          "\"" + std::string(70000, 'q') + "\r\nq\"", "7"};
  while (body.size() < 2500000) {
    body += pieces[random() % pieces.size()];
    // About a third of the separators each are CR LF, a lone CR and a comma.
    body += random() % 3 == 0 ? "\r\n" : random() % 2 == 0 ? "\r" : ",";
  }
  testing::TemporaryFolder folder;
  // Each round moves the body 7 bytes further, up to 77, so that block ends fall on different
  // characters.
  for (int padding = 0; padding < 12; ++padding) {
    SCOPED_TRACE("padding " + std::to_string(padding));
    // The padding is a line of its own, empty in the first round, which keeps the body the same in
    // all rounds.
    const std::string bytes = std::string(static_cast<std::size_t>(padding) * 7, 'p') + "\r\n" + body;
    const std::string path = folder.File("blocks.txt");
    testing::WriteBytes(path, bytes);
    FieldReader in_memory(bytes);
    FieldReader from_file = FieldReader::OpenLines(path, 1);
    from_file.LoadRest();
    // Nothing has been read yet, so the count must cover the whole file and not just the part held
    // in memory.
    EXPECT_EQ(from_file.BytesLeft(), bytes.size());
    // Lines, fields and numbers in turn, as the readers of the files mix them.
    for (int step = 0; !in_memory.AtEnd(); ++step) {
      ASSERT_FALSE(from_file.AtEnd());
      // Out of five steps one reads a line, one a number and three read fields.
      if (step % 5 == 0) {
        ASSERT_EQ(from_file.ReadLine(), in_memory.ReadLine());
      } else if (step % 5 == 1) {
        double expected = 0;
        bool numeric = true;
        // The reader in memory goes first, because its outcome decides whether the other must give
        // a number or raise a fault.
        try {
          expected = in_memory.ReadNumberField();
        } catch (const model::Fault&) {
          numeric = false;
        }
        if (numeric) {
          ASSERT_EQ(from_file.ReadNumberField(), expected);
        } else {
          // The failed read also moves this reader past the field, which keeps the two in step for
          // the next round.
          EXPECT_THROW(from_file.ReadNumberField(), model::Fault);
        }
      } else {
        ASSERT_EQ(from_file.ReadFieldBytes(), in_memory.ReadFieldBytes());
      }
    }
    // Both readers must run out together; bytes left over in the file reader would show up here.
    EXPECT_TRUE(from_file.AtEnd());
  }
}

}  // namespace
}  // namespace quenzo::files
