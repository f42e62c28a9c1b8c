#include "files/analysis_records.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "actions/menu_commands.h"
#include "files/project_file_writer.h"
#include "files/temporary_folder.h"
#include "model/session.h"
#include "support/shown_boxes.h"
#include "toolkit/headless_desktop.h"

namespace quenzo::files {
namespace {

using model::AnalysisChoices;
using model::CoefficientSource;
using model::HeadBand;
using testing::ReadBytes;
using testing::TemporaryFolder;
using testing::WriteBytes;

const std::string kEveryField = QUENZO_FIXTURE_DIR "/files/every_field.qz2";
const std::string kEndOfFile = "\"END OF FILE\"\r\n";

struct Opened {
  model::Session session;
  std::vector<std::string> messages;
};

Opened Open(const std::string& path) {
  Opened opened;
  toolkit::HeadlessDesktop desktop;
  desktop.ScriptFileName(path);
  actions::OpenProjectOrInputFile(opened.session, desktop);
  opened.messages = desktop.MessageTexts();
  return opened;
}

std::string Save(model::Session& session, const std::string& path) {
  toolkit::HeadlessDesktop desktop;
  quenzo::testing::SavedAsking(desktop, session, path);
  EXPECT_TRUE(desktop.Messages().empty());
  return ReadBytes(path);
}

// The file of every field with these records before its last one.
std::string EveryFieldWith(const std::string& records) {
  std::string bytes = ReadBytes(kEveryField);
  return bytes.insert(bytes.size() - kEndOfFile.size(), records);
}

// Each choice that differs from its default is one record after the others,
// and the project opened again has the same choices, so its analysis is the
// same. The numbers come back as the same doubles.
TEST(AnalysisRecordsTest, ChoicesThatAreNotTheDefaultsAreSavedAndReadBack) {
  const struct {
    AnalysisChoices choices;
    std::string records;
  } cases[] = {
      {{}, ""},
      {{.coefficients = CoefficientSource::kFitted},
       "\"ANALYSIS\",\"COEFFICIENTS\",\"fitted\"\r\n"},
      {{.band = HeadBand{}}, "\"ANALYSIS\",\"BAND\",\"0.2\",\"0.3\"\r\n"},
      {{.coefficients = CoefficientSource::kFitted,
        .band = HeadBand{.low = 0.1 + 0.05, .high = 0.25},
        .h0 = 1.44,
        .ln_limit = 6},
       "\"ANALYSIS\",\"COEFFICIENTS\",\"fitted\"\r\n"
       "\"ANALYSIS\",\"BAND\",\"0.15000000000000002\",\"0.25\"\r\n"
       "\"ANALYSIS\",\"H0\",\"1.44\"\r\n\"ANALYSIS\",\"LNLIMIT\",\"6\"\r\n"},
      {{.h0 = 2.5e-7}, "\"ANALYSIS\",\"H0\",\"2.5e-07\"\r\n"},
  };
  TemporaryFolder folder;
  for (const auto& [choices, records] : cases) {
    Opened project = Open(kEveryField);
    project.session.record.analysis_choices = choices;
    const std::string bytes = Save(project.session, folder.File("saved.qz2"));
    EXPECT_EQ(bytes, EveryFieldWith(records));

    Opened reopened = Open(folder.File("saved.qz2"));
    EXPECT_TRUE(reopened.messages.empty()) << records;
    EXPECT_EQ(reopened.session.record.analysis_choices, choices) << records;
    EXPECT_EQ(Save(reopened.session, folder.File("again.qz2")), bytes);
  }
}

// A value that is no valid choice is reported as any other field's, leaves
// that choice at its default, and the rest of the file is read.
TEST(AnalysisRecordsTest, AMalformedValueIsReportedAndTheRestIsRead) {
  const std::string kTypeMismatch = "13 Type mismatch";
  const std::string kPastEnd = "62 Input past end of file";
  const struct {
    std::string record;
    std::string message;
  } cases[] = {
      {"\"ANALYSIS\",\"COEFFICIENTS\",\"curves\"", kTypeMismatch},
      {"\"ANALYSIS\",\"BAND\",\"0.3\",\"0.2\"", kTypeMismatch},
      {"\"ANALYSIS\",\"BAND\",\"0.2\",\"1.5\"", kTypeMismatch},
      {"\"ANALYSIS\",\"BAND\",\"-0.1\",\"0.3\"", kTypeMismatch},
      {"\"ANALYSIS\",\"BAND\",\"nan\",\"0.3\"", kTypeMismatch},
      {"\"ANALYSIS\",\"H0\",\"0\"", kTypeMismatch},
      {"\"ANALYSIS\",\"H0\",\"1.44 ft\"", kTypeMismatch},
      {"\"ANALYSIS\",\"LNLIMIT\",\"-6\"", kTypeMismatch},
      {"\"ANALYSIS\",\"LNLIMIT\",\"\"", kTypeMismatch},
      {"\"ANALYSIS\",\"H0\",\"1e400\"", "6 Overflow"},
  };
  TemporaryFolder folder;
  for (const auto& [record, message] : cases) {
    WriteBytes(folder.File("edited.qz2"),
               EveryFieldWith(record + "\r\n\"ANALYSIS\",\"LNLIMIT\",\"7\"\r\n"));
    const Opened opened = Open(folder.File("edited.qz2"));
    EXPECT_EQ(opened.messages, std::vector<std::string>{message}) << record;
    EXPECT_EQ(opened.session.record.analysis_choices, (AnalysisChoices{.ln_limit = 7})) << record;
  }
  // Cut short at the end of the file.
  WriteBytes(folder.File("cut.qz2"), ReadBytes(kEveryField) + "\"ANALYSIS\",\"BAND\",\"0.2\"");
  EXPECT_EQ(Open(folder.File("cut.qz2")).messages, std::vector<std::string>{kPastEnd});
}

// A reader that knows no ANALYSIS section, as older ones, passes each of its
// fields over as a stray one: none of them is taken for a section, so the
// file reads as the same project, without a message.
TEST(AnalysisRecordsTest, AReaderThatKnowsNoAnalysisSectionReadsTheRestAsBefore) {
  TemporaryFolder folder;
  Opened project = Open(kEveryField);
  project.session.record.analysis_choices = {.coefficients = CoefficientSource::kFitted,
                                             .band = HeadBand{},
                                             .h0 = 1.44,
                                             .ln_limit = 6};
  std::string bytes = Save(project.session, folder.File("saved.qz2"));
  for (std::size_t at; (at = bytes.find("\"ANALYSIS\"")) != std::string::npos;) {
    bytes.replace(at, 10, "\"UNKNOWN\"");
  }
  WriteBytes(folder.File("unknown.qz2"), bytes);
  Opened opened = Open(folder.File("unknown.qz2"));
  EXPECT_TRUE(opened.messages.empty());
  EXPECT_TRUE(opened.session.record.analysis_choices.IsDefault());
  EXPECT_EQ(Save(opened.session, folder.File("resaved.qz2")), ReadBytes(kEveryField));
}

}  // namespace
}  // namespace quenzo::files
