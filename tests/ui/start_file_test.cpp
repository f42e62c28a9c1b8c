/*
 * Hands a path to the main form as its start file and checks the result in the desktop's messages,
 * the site name field and the window title. A case with an empty message expects the file to be
 * opened; the others expect exactly that one message and an untouched window.
 */
#include <QLineEdit>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "files/temporary_folder.h"
#include "model/session.h"
#include "toolkit/headless_desktop.h"
#include "ui/main_window.h"
#include "widget_application.h"

namespace quenzo::ui {
namespace {

namespace fs = std::filesystem;

// The file named on the command line is opened as Open would open it; one
// that cannot be opened leaves the window as it was, and usable.
TEST(StartFileTest, OpensTheNamedFileOrSaysWhyNot) {
  WidgetApplication();
  const files::testing::TemporaryFolder temporary;
  const fs::path folder = temporary.path();
  // The stream is a temporary, closed at the end of this statement, so the text is on disk before
  // a case opens it.
  std::ofstream(folder / "notes.txt") << "shopping list\r\n";

  struct Case {
    std::string path;
    std::string message;  // empty: opened
  };
  const Case cases[] = {
      {(folder / "missing.qz2").string(), "53 File not found"},
      {(folder / "notes.txt").string(),
       "The file selected does not appear to be a QUENZO input file."},
      {QUENZO_EXAMPLES_DIR "/complete_run.qz2", ""},
  };
  for (const Case& c : cases) {
    // A new session, desktop and form for each case, so that no message or text carries over.
    model::Session session;
    toolkit::HeadlessDesktop desktop;
    MainForm form(session, desktop);
    form.Start();
    form.OpenStartFile(c.path);
    auto* site_name = form.findChild<QLineEdit*>(QStringLiteral("SITENAME"));
    ASSERT_NE(site_name, nullptr);
    if (c.message.empty()) {
      EXPECT_TRUE(desktop.Messages().empty()) << c.path;
      EXPECT_EQ(site_name->text().toStdString(), "Example Service Station");
      // The title only has to contain the path, not equal it.
      EXPECT_NE(form.windowTitle().toStdString().find(c.path), std::string::npos);
    } else {
      ASSERT_EQ(desktop.Messages().size(), 1u) << c.path;
      EXPECT_EQ(desktop.Messages()[0].text, c.message);
      EXPECT_EQ(site_name->text().toStdString(), "");
      EXPECT_EQ(form.windowTitle().toStdString(), model::kWindowTitle);
      EXPECT_FALSE(desktop.Waiting()) << "the normal pointer is back";
    }
  }
}

}  // namespace
}  // namespace quenzo::ui
