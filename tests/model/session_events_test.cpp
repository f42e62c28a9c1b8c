/*
 * Checks which change events a session sends its listener, and how many, while projects are
 * opened, reset and edited. The fixture resets the session and then attaches an EventRecorder;
 * each test performs one operation and compares the recorded fields, texts and grid changes with
 * an exact list or count. Project files are built in memory by ProjectFile and go through a
 * FieldReader to ReadProjectFile. The counts matter because a large file must reach the views as a
 * few whole-grid events, not as one event a reading.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <string>

#include "files/field_reader.h"
#include "files/project_file_reader.h"
#include "model/choice_selection.h"
#include "model/reset_project.h"
#include "model/session.h"
#include "support/event_recorder.h"
#include "support/shown_boxes.h"
#include "support/watching_desktop.h"
#include "toolkit/headless_desktop.h"

namespace quenzo::model {
namespace {

// A project file of so many readings, and after them a record whose list
// index no list holds when `faulty_record` is set.
std::string ProjectFile(int readings, bool faulty_record = false) {
  std::string file = "\"QUENZO PROJECT FILE\"\r\n\"VERSION\",\"3.0\"\r\n";
  file += "\"SITEID\",\"SITENAME\",\"Site\"\r\n";
  for (int row = 1; row <= readings; ++row) {
    // The second value is the row number with a 1 put before it, so row 7 gives "7" and "17" and
    // the two cannot be mistaken for each other.
    file += "\"RECDATA\",\"DATAPOINT\",\"" + std::to_string(row) + "\",\"1" + std::to_string(row) +
            "\"\r\n";
  }
  // The bad record comes after the readings, so they have all been read by the time the fault is
  // met.
  if (faulty_record) file += "\"RECDATA\",\"TIMEUNITS\",\"sec\",99\r\n";
  file += "\"END OF FILE\"\r\n";
  return file;
}

class SessionEventsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The reset comes before the listener is attached, so its own events are not recorded.
    quenzo::testing::Shown(desktop_, ResetProject(session_));
    session_.SetListener(events_);
  }

  void Open(std::string bytes) {
    files::FieldReader reader(std::move(bytes));
    // The first line is read here, because ReadProjectFile is handed a reader that already stands
    // on it.
    reader.ReadLine();
    quenzo::testing::Shown(desktop_, files::ReadProjectFile(session_, "project.qz2", reader));
  }

  // How often each field was reported.
  std::map<std::string, int> FieldCounts() const {
    std::map<std::string, int> counts;
    for (const std::string& key : events_.fields) ++counts[key];
    return counts;
  }

  Session session_;
  toolkit::HeadlessDesktop desktop_;
  testing::EventRecorder events_;
};

TEST_F(SessionEventsTest, OpeningAMillionReadingsIsOneResetOfTheReadingsGrid) {
  Open(ProjectFile(1'000'000));
  // The grid gets 25 rows beyond the last reading: 1,000,000 + 25 here, and 100 + 25 in the test
  // of the box below.
  ASSERT_EQ(session_.record.ReadingRows(), 1'000'025);
  EXPECT_EQ(events_.ChangesOf(session_.record.readings), (std::vector<std::string>{"reset"}));
  for (const toolkit::GridSource* grid :
       {static_cast<const toolkit::GridSource*>(&session_.check_grid),
        static_cast<const toolkit::GridSource*>(&session_.weight_grid),
        static_cast<const toolkit::GridSource*>(&session_.details_grid)}) {
    EXPECT_LE(events_.ChangesOf(*grid).size(), 1u);
  }
  EXPECT_EQ(FieldCounts()["SITENAME"], 2) << "emptied by the reset, then read";
}

TEST_F(SessionEventsTest, AResetOfAnOpenedProjectResetsEachGridAndReportsEachFieldOnce) {
  Open(ProjectFile(200));
  // Only the contents are replaced; the recorder is the same object, so the session goes on
  // reporting to it.
  events_ = {};
  quenzo::testing::Shown(desktop_, ResetProject(session_));

  EXPECT_EQ(events_.ChangesOf(session_.record.readings), (std::vector<std::string>{"reset"}));
  std::map<std::string, int> expected;
  for (int key = 0; key < kTextKeyCount; ++key) {
    const TextKey text_key = static_cast<TextKey>(key);
    const auto consultant = ConsultantKeys();
    // Consultant fields keep their text and so must not be reported at all.
    if (std::find(consultant.begin(), consultant.end(), text_key) == consultant.end()) {
      expected[std::string(KeyName(text_key))] = 1;
    }
  }
  for (int key = 0; key < kChoiceKeyCount; ++key) {
    expected[std::string(KeyName(static_cast<ChoiceKey>(key)))] = 1;
  }
  // Comparing whole maps also catches a field reported twice and one that should have stayed
  // silent.
  EXPECT_EQ(FieldCounts(), expected);
  EXPECT_EQ(events_.panel_changes, 1);
  EXPECT_EQ(events_.plot_changes, 1);
}

TEST_F(SessionEventsTest, InsertingAThousandRowsIsOneEvent) {
  session_.record.readings.InsertRows(3, 1000);
  EXPECT_EQ(events_.ChangesOf(session_.record.readings),
            (std::vector<std::string>{"inserted 3 1000"}));
  // The 50 rows of an emptied grid and the 1000 inserted ones.
  EXPECT_EQ(session_.record.ReadingRows(), 1050);
}

TEST_F(SessionEventsTest, AChoiceReportsItsFieldAndWhatItRelabels) {
  quenzo::testing::Shown(desktop_, SelectChoice(session_, ChoiceKey::WATERUNITS, ListIndex(LengthUnit::kMetres)));
  quenzo::testing::Shown(desktop_, SelectChoice(session_, ChoiceKey::KTIMEUNITS, ListIndex(TimeUnit::kSeconds)));
  EXPECT_EQ(events_.fields, (std::vector<std::string>{"WATERUNITS", "KTIMEUNITS"}));
  EXPECT_EQ(events_.texts, (std::vector<toolkit::ShownText>{toolkit::ShownText::kReadingHeadings,
                                                            toolkit::ShownText::kPreSlugCaption,
                                                            toolkit::ShownText::kComputedK}));
}

// A fault met halfway through a file is a box shown once the read is over:
// it sees the grid the last event told of, whole, never a half-filled one.
TEST_F(SessionEventsTest, ABoxShownWhileAFileIsReadSeesNoHalfFilledGrid) {
  // With a project already open, the next read first has filled rows to empty; that accounts for
  // the first of the two resets expected below.
  Open(ProjectFile(3));
  events_ = {};
  testing::WatchingDesktop desktop;
  std::vector<std::string> seen;
  // Runs at the moment a box is shown and notes the events and rows as they are then. A further
  // box would overwrite the note, so it describes the last one.
  desktop.on_box = [&] {
    seen = events_.ChangesOf(session_.record.readings);
    seen.push_back(std::to_string(session_.record.ReadingRows()) + " rows, row 1 '" +
                   std::string(session_.record.TimeText(1)) + "'");
  };
  files::FieldReader reader(ProjectFile(100, true));
  reader.ReadLine();
  quenzo::testing::Shown(desktop, files::ReadProjectFile(session_, "project.qz2", reader));
  EXPECT_EQ(seen, (std::vector<std::string>{"reset", "reset", "125 rows, row 1 '1'"}));
  // The same two events as at the time of the box, so nothing was reported after it.
  EXPECT_EQ(events_.ChangesOf(session_.record.readings), (std::vector<std::string>{"reset", "reset"}));
  EXPECT_EQ(session_.record.ReadingRows(), 125);
  EXPECT_EQ(session_.record.TimeText(100), "100");
}

}  // namespace
}  // namespace quenzo::model
