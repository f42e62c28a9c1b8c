/*
 * Drives the main window's menus the way a user does, by key presses and triggered menu items, and
 * reads the outcome from the dialogs, the help window and the boxes the headless desktop recorded.
 * The fixture clears the stored file list before each test, because the recent files are kept in
 * the application's settings and would carry over. Key presses reach the menus only while the
 * window is active, so the tests wait for that before typing. The last test uses two windows, one
 * after the other, to stand for two runs of the program.
 */
#include <QAction>
#include <QFile>
#include <QMenu>
#include <QSettings>
#include <QTest>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextDocument>
#include <QUrl>
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "actions/menu_commands.h"
#include "files/temporary_folder.h"
#include "model/session.h"
#include "toolkit/headless_desktop.h"
#include "ui/dialogs/help_window.h"
#include "ui/dialogs/prt_plot_frm.h"
#include "ui/dialogs/prt_results.h"
#include "ui/main_window.h"
#include "ui/recent_files_menu.h"
#include "widget_application.h"

namespace quenzo::ui {
namespace {

const std::string kExample = QUENZO_EXAMPLES_DIR "/complete_run.qz2";

// The captions of File > Recent Files, in order.
std::vector<std::string> RecentCaptions(const MainForm& form) {
  std::vector<std::string> captions;
  for (const QAction* item : form.RecentFiles().actions()) {
    captions.push_back(item->text().toStdString());
  }
  return captions;
}

class DesktopMenusTest : public ::testing::Test {
 protected:
  DesktopMenusTest() {
    // The members are initialised before this body runs, so the application already exists when
    // QSettings() uses its names to find the store.
    QSettings().remove(QStringLiteral("files"));
  }

  QApplication& application_ = WidgetApplication();
  toolkit::HeadlessDesktop desktop_;
};

TEST_F(DesktopMenusTest, MenuItemsHaveTheirShortcutsAndThePrintItemsOpenTheDialogs) {
  model::Session session;
  MainForm form(session, desktop_);
  form.Start();
  struct Case {
    const char* item;
    QKeySequence keys;
  };
  const Case cases[] = {
      {"mnuNew", QKeySequence(Qt::CTRL | Qt::Key_N)},
      {"mnuOpenFile", QKeySequence(Qt::CTRL | Qt::Key_O)},
      {"mnuFileSave", QKeySequence(Qt::CTRL | Qt::Key_S)},
      {"mnuSaveAs", QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S)},
      {"mnuPrintSummary", QKeySequence(Qt::CTRL | Qt::Key_P)},
      {"mnuPrintGraph", QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_P)},
      {"mnuExit", QKeySequence(Qt::CTRL | Qt::Key_Q)},
      {"mnuHelpContents", QKeySequence(Qt::Key_F1)},
  };
  for (const Case& c : cases) {
    // The lookup goes by object name and gives null for an unknown one, so the assertion has to
    // come before the shortcut is read.
    const auto* item = form.findChild<QAction*>(QString::fromUtf8(c.item));
    ASSERT_NE(item, nullptr) << c.item;
    EXPECT_EQ(item->shortcut(), c.keys) << c.item;
  }
  ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
  // Before a Compute K/Plot of this project there is nothing to print: a
  // box says so and no dialog opens.
  for (const Qt::KeyboardModifiers modifiers :
       {Qt::KeyboardModifiers(Qt::ControlModifier), Qt::ControlModifier | Qt::ShiftModifier}) {
    QTest::keyClick(&form, Qt::Key_P, modifiers);
    EXPECT_FALSE(form.PrintSaveResults().isVisible());
    EXPECT_FALSE(form.PrintPlot().isVisible());
  }
  // One box for each of the two key combinations, both with the same text.
  EXPECT_EQ(desktop_.MessageTexts(),
            std::vector<std::string>(2, std::string(model::kNoResultsYet)));
  // Emptied so that the count after Ctrl+Q covers Exit's question alone.
  desktop_.ClearMessages();
  session.SetResults(model::ResultsState::kCurrent);  // as after a run
  // The keys themselves, typed into the window, on any panel.
  QTest::keyClick(&form, Qt::Key_P, Qt::ControlModifier);
  EXPECT_TRUE(form.PrintSaveResults().isVisible());
  EXPECT_EQ(form.PrintSaveResults().windowTitle(), QStringLiteral("Print/Save the Results"));
  form.PrintSaveResults().hide();
  // The dialog had taken the focus; without making the window active again the next key press
  // might not reach its shortcuts.
  form.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
  QTest::keyClick(&form, Qt::Key_P, Qt::ControlModifier | Qt::ShiftModifier);
  EXPECT_TRUE(form.PrintPlot().isVisible());
  EXPECT_FALSE(form.PrintSaveResults().isVisible());
  form.PrintPlot().hide();
  // Ctrl+Q asks Exit's question; Cancel keeps the window.
  form.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
  // The answer must be scripted before the key press, since the box takes it while the key is
  // being handled.
  desktop_.ScriptAnswer(toolkit::Answer::kCancel);
  QTest::keyClick(&form, Qt::Key_Q, Qt::ControlModifier);
  ASSERT_EQ(desktop_.Messages().size(), 1u);
  EXPECT_EQ(desktop_.Messages()[0].text, "Exit QUENZO? (Unsaved data will be lost.)");
  EXPECT_TRUE(form.isVisible());
}

// F1 opens the user guide, with every picture it shows found; About Quenzo
// is the menu bar's About.
TEST_F(DesktopMenusTest, HelpShowsTheGuideWithItsPicturesAndAboutQuenzoTheAboutBox) {
  model::Session session;
  MainForm form(session, desktop_);
  form.Start();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
  // The help window does not exist until it is first asked for.
  EXPECT_EQ(form.Help(), nullptr);
  QTest::keyClick(&form, Qt::Key_F1);
  ASSERT_NE(form.Help(), nullptr);
  EXPECT_TRUE(form.Help()->isVisible());
  EXPECT_EQ(form.Help()->windowTitle(), QStringLiteral("Quenzo Help"));
  QTextDocument& guide = *form.Help()->Guide().document();
  EXPECT_TRUE(guide.toPlainText().contains(QStringLiteral("A first analysis")));
  int pictures = 0;
  // Pictures sit in the text as fragments with an image format, so the walk goes through every
  // block and its fragments and passes over the rest.
  for (QTextBlock block = guide.begin(); block.isValid(); block = block.next()) {
    for (auto fragment = block.begin(); !fragment.atEnd(); ++fragment) {
      const QTextCharFormat format = fragment.fragment().charFormat();
      if (!format.isImageFormat()) continue;
      const QString name = format.toImageFormat().name();
      // Asks the viewer itself for the picture, so the name is resolved as it is for display. A
      // picture that is not found comes back invalid or null.
      const QVariant image = form.Help()->Guide().loadResource(QTextDocument::ImageResource,
                                                               QUrl(name));
      EXPECT_TRUE(image.isValid() && !image.isNull()) << name.toStdString();
      ++pictures;
    }
  }
  // Guards against a walk that finds no pictures and so checks nothing; a guide with more of them
  // still passes.
  EXPECT_GE(pictures, 9);

  // Two separate menu items, one under Help and one on the menu bar, must bring up the same box.
  form.findChild<QAction*>(QStringLiteral("mnuHelpAbout"))->trigger();
  form.findChild<QAction*>(QStringLiteral("mnuAbout"))->trigger();
  ASSERT_EQ(desktop_.Messages().size(), 2u);
  for (const auto& message : desktop_.Messages()) {
    EXPECT_EQ(message.text, "Bouwer-Rice Slug Test Analysis\r\nVersion 3.0\r\n");
    EXPECT_EQ(message.title, "About");
  }
}

// Files opened and saved come first, each once; the list outlives the run;
// a file gone since is taken off with a message when it is chosen.
TEST_F(DesktopMenusTest, RecentFilesListsTheLatestFirstAndDropsAMissingOne) {
  const files::testing::TemporaryFolder folder;
  // The "&" in the name matters: a menu caption takes a single one as the mark of a shortcut
  // letter, so it has to appear doubled.
  const std::string copy = folder.File("copy & more.qz2");
  {
    // The inner block ends the first window and its session, so the second window can know the
    // list only from the settings.
    model::Session session;
    MainForm form(session, desktop_);
    form.Start();
    EXPECT_FALSE(form.RecentFiles().isEnabled()) << "nothing opened yet";
    form.OpenStartFile(kExample);
    actions::SaveProjectFile(session, desktop_, copy);
    // Opening the example a second time moves it back to the front instead of listing it twice;
    // the saved copy drops to second place.
    form.OpenStartFile(kExample);
    EXPECT_EQ(RecentCaptions(form),
              (std::vector<std::string>{"&1 " + kExample, "&2 " + folder.path() + "/copy && more.qz2"}));
    EXPECT_TRUE(form.RecentFiles().isEnabled());
  }
  ASSERT_TRUE(desktop_.Messages().empty());
  // The copy goes away between the two runs, so the list still names it when the next window
  // starts.
  std::filesystem::remove(copy);

  model::Session session;
  MainForm next_run(session, desktop_);
  next_run.Start();
  // The missing file is still listed at this point: starting up does not drop it, choosing it
  // does.
  ASSERT_EQ(next_run.RecentFiles().actions().size(), 2);
  // Index 1 is the copy, the second entry.
  next_run.RecentFiles().actions()[1]->trigger();
  ASSERT_EQ(desktop_.Messages().size(), 1u);
  EXPECT_EQ(desktop_.Messages()[0].text,
            "The file " + copy + " is no longer there; it was taken off the Recent Files list.");
  EXPECT_EQ(RecentCaptions(next_run), std::vector<std::string>{"&1 " + kExample});
  // The entry must also be gone from the store, or it would return in the next run.
  EXPECT_EQ(QSettings().value(QStringLiteral("files/recent")).toStringList(),
            QStringList{QFile::decodeName(kExample.c_str())});
  // Choosing the one left opens it.
  next_run.RecentFiles().actions()[0]->trigger();
  EXPECT_EQ(session.project_file_path, kExample);
  // Still the one message from the missing file, so opening the example raised no box.
  EXPECT_EQ(desktop_.Messages().size(), 1u);
}

}  // namespace
}  // namespace quenzo::ui
