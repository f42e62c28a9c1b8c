/*
 * Checks that importing an export file into a template project gives a new, unsaved project, and
 * that an import that fails shows one message box and leaves no report. The fixture's Import
 * helper writes the export text to a temporary folder and runs ImportReadings on it, with the
 * outcome landing in the shared session, desktop and report. The tests then compare the returned
 * ActionResult with what those three hold.
 */
#include "actions/import_readings.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "actions/menu_commands.h"
#include "files/temporary_folder.h"
#include "model/outcome.h"
#include "model/session.h"
#include "model/units.h"
#include "toolkit/headless_desktop.h"

namespace quenzo::actions {
namespace {

using files::testing::ReadBytes;
using files::testing::TemporaryFolder;
using files::testing::WriteBytes;
using model::TextKey;

const std::string kTemplate = QUENZO_EXAMPLES_DIR "/complete_run.qz2";

class ImportReadingsTest : public ::testing::Test {
 protected:
  ActionResult Import(const std::string& template_path, const std::string& export_text) {
    const std::string path = folder_.File("export.csv");
    WriteBytes(path, export_text);
    return ImportReadings(session_, desktop_, template_path, path, {}, report_);
  }

  TemporaryFolder folder_;
  model::Session session_;
  toolkit::HeadlessDesktop desktop_;
  std::optional<import::ImportReport> report_;
};

TEST_F(ImportReadingsTest, TheTemplatesProjectTakesTheReadingsAsANewProject) {
  // A template with a reading marked Ignore, saved at a path of its own.
  std::string text = ReadBytes(kTemplate);
  // The extra line goes in just before the PLOTINFO one. If the template had no such text, find
  // would give npos and insert would throw, so the test cannot go on with an unmarked template.
  text.insert(text.find("\"PLOTINFO\""), "\"LSWEIGHT\",\"0.512\"\r\n");
  const std::string marked = folder_.File("marked.qz2");
  WriteBytes(marked, text);
  // The template's time unit is minutes: 30 s apart is 0.5.
  EXPECT_EQ(Import(marked, "Time,Level\n12:00:00,12\n12:00:30,11\n12:01:00,10.5\n"),
            ActionResult{});
  const model::ProjectRecord& record = session_.record;
  EXPECT_EQ(record.Text(TextKey::LE), "5");
  EXPECT_EQ(record.Text(TextKey::SITENAME), "Example Service Station");
  EXPECT_EQ(record.Text(TextKey::TITLE0), "Slug test MW-1");
  EXPECT_EQ(record.Text(TextKey::PRESLUG), "10");
  EXPECT_EQ(model::TimeUnitAt(record.Choice(model::ChoiceKey::TIMEUNITS)),
            model::TimeUnit::kMinutes);
  // Three readings came in, yet the record has 50 rows; row 4, the first after them, is blank.
  // Rows count from 1, so 12:00:30 is row 2.
  EXPECT_EQ(record.ReadingRows(), 50);
  EXPECT_EQ(record.TimeText(2), "0.5");
  EXPECT_EQ(record.LevelText(3), "10.5");
  EXPECT_EQ(record.TimeText(4), "");
  // The mark written into the template belongs to the template's own readings, so it must not pass
  // to the new ones.
  EXPECT_TRUE(record.ignore_list.empty());
  EXPECT_EQ(session_.project_file_path, "");
  EXPECT_EQ(session_.window_title, model::kWindowTitle);
  ASSERT_TRUE(report_);
  EXPECT_EQ(report_->readings, 3);
  EXPECT_TRUE(desktop_.Messages().empty());
}

TEST_F(ImportReadingsTest, WhatStopsTheImportIsShownAndLeavesNoReport) {
  EXPECT_EQ(Import(kTemplate, "Site,North\n"),
            (ActionResult{Ending::kStopped, model::kError,
                          "No readings were found in the export: no rows with a time and a "
                          "level. Line 1, the first row tried: no field holds a number, a "
                          "clock time or a date."}));
  EXPECT_EQ(desktop_.MessageTexts().size(), 1u);
  EXPECT_FALSE(report_);

  desktop_.ClearMessages();
  const std::string missing = folder_.File("missing.qz2");
  const ActionResult no_template = Import(missing, "t,h\n1,2\n");
  EXPECT_EQ(no_template.ending, Ending::kStopped);
  ASSERT_EQ(desktop_.MessageTexts().size(), 1u);
  // The box shows the bare fault, while the returned message puts the template's path in front of
  // it.
  EXPECT_EQ(no_template.message, "Template " + missing + ": " + desktop_.MessageTexts()[0]);

  desktop_.ClearMessages();
  // Import would create the export, so this calls ImportReadings directly with a path where
  // nothing was written.
  const ActionResult no_export =
      ImportReadings(session_, desktop_, kTemplate, folder_.File("missing.csv"), {}, report_);
  EXPECT_EQ(no_export.ending, Ending::kStopped);
  EXPECT_EQ(desktop_.MessageTexts(), std::vector<std::string>{no_export.message});
  EXPECT_FALSE(report_);
}

}  // namespace
}  // namespace quenzo::actions
