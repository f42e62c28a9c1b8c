/*
 * Checks OpenRecentFile on a list of two paths, one of them missing: the missing file stops the
 * action with a box, leaves the list and keeps the project as it was, while the other one opens as
 * a project.
 */
#include "actions/open_recent_file.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "files/temporary_folder.h"
#include "model/project_record.h"
#include "model/session.h"
#include "toolkit/headless_desktop.h"

namespace quenzo::actions {
namespace {

const std::string kExample = QUENZO_EXAMPLES_DIR "/complete_run.qz2";

TEST(OpenRecentFileTest, OpensAListedFileAndTakesAMissingOneOffTheList) {
  const files::testing::TemporaryFolder folder;
  // Nothing is ever written at this path, so the temporary folder gives a name that cannot be
  // opened.
  const std::string gone = folder.File("moved away.qz2");
  model::RecentFiles recent(std::vector<std::string>{gone, kExample});
  model::Session session;
  toolkit::HeadlessDesktop desktop;

  const ActionResult missing = OpenRecentFile(session, desktop, recent, gone);
  EXPECT_EQ(missing.ending, Ending::kStopped);
  ASSERT_EQ(desktop.Messages().size(), 1u);
  EXPECT_EQ(desktop.Messages()[0].text, "The file " + gone +
                                            " is no longer there; it was taken off the Recent "
                                            "Files list.");
  EXPECT_EQ(desktop.Messages()[0].buttons, toolkit::Buttons::kOk);
  EXPECT_EQ(recent.Paths(), std::vector<std::string>{kExample});
  EXPECT_EQ(session.project_file_path, "") << "the project is as it was";

  desktop.ClearMessages();
  EXPECT_EQ(OpenRecentFile(session, desktop, recent, kExample), ActionResult{});
  EXPECT_TRUE(desktop.Messages().empty());
  // Opening puts the file's path in the session, which was still empty after the failed try.
  EXPECT_EQ(session.project_file_path, kExample);
  EXPECT_EQ(session.record.Text(model::TextKey::SITENAME), "Example Service Station");
}

}  // namespace
}  // namespace quenzo::actions
