/*
 * Opens QtDesktop's real message boxes and file dialogs and operates them from within. Those calls
 * block until the dialog closes, so a test first queues a callback with WhenShown, then makes the
 * call; the callback runs in the dialog's own event loop, copies what it sees into local variables
 * and closes the dialog. The checks follow once the call has returned. The wait pointer and the
 * clipboard belong to the whole application, not to one desktop object.
 */
#include "ui/qt_desktop.h"

#include <QAbstractButton>
#include <QFileDialog>
#include <QMessageBox>
#include <QTimer>
#include <gtest/gtest.h>

#include <functional>

#include "files/temporary_folder.h"
#include "ui/file_filter.h"
#include "widget_application.h"

namespace quenzo::ui {
namespace {

using toolkit::Answer;
using toolkit::Buttons;

// Runs `inspect` on the modal window as soon as it is up.
template <typename Modal>
void WhenShown(std::function<void(Modal&)> inspect) {
  // A timer of zero fires as soon as events are handled again, which happens inside the modal
  // dialog opened next. The function is captured by copy because WhenShown has returned by then.
  QTimer::singleShot(0, [inspect] {
    auto* modal = qobject_cast<Modal*>(QApplication::activeModalWidget());
    ASSERT_NE(modal, nullptr);
    inspect(*modal);
  });
}

// Bars separate labels and patterns in turn, while Qt wants one entry per pair with the pattern in
// brackets and `;;` between entries. A label that already ends in its pattern does not get it
// twice, and `*.*` becomes `*`.
TEST(QtFileFilterTest, TurnsBarPairsIntoQtEntries) {
  struct Case {
    const char* bars;
    const char* qt;
  };
  const Case cases[] = {
      {"Quenzo 2 (*.qz2)|*.qz2|in files (*.in)|*.in|All Files (*.*)|*.*",
       "Quenzo 2 (*.qz2);;in files (*.in);;All Files (*)"},
      {"Quenzo 2 (*.res)|*.res|out files (*.out)|*.out|All Files (*.*)|*.*",
       "Quenzo 2 (*.res);;out files (*.out);;All Files (*)"},
      // A label that does not show its pattern gets it.
      {"Readings|*.in", "Readings (*.in)"},
  };
  for (const Case& c : cases) EXPECT_EQ(QtFileFilter(c.bars).toStdString(), c.qt) << c.bars;
}

class QtDesktopTest : public ::testing::Test {
 protected:
  QtDesktopTest() { WidgetApplication(); }
  // The override pointer outlives the fixture, so a test that stops halfway would otherwise pass
  // its wait pointer on to the next one.
  ~QtDesktopTest() override { desktop_.SetWaitCursor(false); }

  QtDesktop desktop_;
};

TEST_F(QtDesktopTest, MessageBoxesHaveExactlyTheirButtonsAndTitle) {
  struct Case {
    Buttons buttons;
    const char* title;
    // `shown` is the full set of buttons the box must have, `pressed` the one the callback clicks,
    // and `answer` what the call must return for it.
    QMessageBox::StandardButtons shown;
    QMessageBox::StandardButton pressed;
    Answer answer;
  };
  const Case cases[] = {
      {Buttons::kOk, "", QMessageBox::Ok, QMessageBox::Ok, Answer::kOk},
      {Buttons::kOkCancel, "Confirm Exit", QMessageBox::Ok | QMessageBox::Cancel,
       QMessageBox::Cancel, Answer::kCancel},
      {Buttons::kOkCancel, "Confirm Exit", QMessageBox::Ok | QMessageBox::Cancel, QMessageBox::Ok,
       Answer::kOk},
      {Buttons::kYesNo, "", QMessageBox::Yes | QMessageBox::No, QMessageBox::No, Answer::kNo},
      {Buttons::kYesNo, "", QMessageBox::Yes | QMessageBox::No, QMessageBox::Yes, Answer::kYes},
  };
  for (const Case& c : cases) {
    QString title;
    QString text;
    QMessageBox::StandardButtons shown;
    WhenShown<QMessageBox>([&](QMessageBox& box) {
      title = box.windowTitle();
      text = box.text();
      shown = box.standardButtons();
      // Closes the box, without which MessageBox would never return.
      box.button(c.pressed)->click();
    });
    // The text goes in with a Windows line end and markup. It must come out with a plain newline,
    // the space after it kept and the tags still there as characters.
    EXPECT_EQ(desktop_.MessageBox("Line one\r\n Line <b>two</b>", c.buttons, c.title), c.answer);
    // With an empty title the box bears the program's name.
    EXPECT_EQ(title.toStdString(), *c.title != '\0' ? c.title : "Quenzo");
    EXPECT_EQ(shown, c.shown);
    EXPECT_EQ(text.toStdString(), "Line one\n Line <b>two</b>");
  }
}

TEST_F(QtDesktopTest, EscapeDeclinesAndOnlyAnOkBoxTakesItAsOk) {
  const std::pair<Buttons, Answer> cases[] = {
      {Buttons::kOk, Answer::kOk},
      {Buttons::kOkCancel, Answer::kCancel},
      {Buttons::kYesNo, Answer::kNo},
  };
  for (const auto& [buttons, answer] : cases) {
    // Clicks the button Qt has tied to the Escape key. In a box with OK alone that is OK itself.
    WhenShown<QMessageBox>([](QMessageBox& box) { box.escapeButton()->click(); });
    EXPECT_EQ(desktop_.MessageBox("Proceed?", buttons), answer);
  }
}

TEST_F(QtDesktopTest, OneNormalCursorUndoesAnyNumberOfWaits) {
  desktop_.SetWaitCursor(true);
  // Qt stacks override pointers, so two plain calls would need two restores; the single call with
  // false below must clear them all.
  desktop_.SetWaitCursor(true);
  ASSERT_NE(QApplication::overrideCursor(), nullptr);
  EXPECT_EQ(QApplication::overrideCursor()->shape(), Qt::WaitCursor);
  desktop_.SetWaitCursor(false);
  EXPECT_EQ(QApplication::overrideCursor(), nullptr);
  // Asking for the normal pointer when it is already there must do nothing.
  desktop_.SetWaitCursor(false);
  EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

TEST_F(QtDesktopTest, ABoxShownWhileWaitingShowsTheNormalPointer) {
  desktop_.SetWaitCursor(true);
  // Starts as true so that a callback that never ran fails the check below.
  bool waiting_in_box = true;
  WhenShown<QMessageBox>([&](QMessageBox& box) {
    waiting_in_box = QApplication::overrideCursor() != nullptr;
    box.button(QMessageBox::Ok)->click();
  });
  desktop_.MessageBox("6 Overflow", Buttons::kOk);
  EXPECT_FALSE(waiting_in_box);
  // The wait pointer is back once the box has closed, since the work that showed the box is still
  // going on.
  ASSERT_NE(QApplication::overrideCursor(), nullptr);
  desktop_.SetWaitCursor(false);
  EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

TEST_F(QtDesktopTest, ClipboardHoldsPlainTextAsGiven) {
  // Rows end in a bare carriage return and cells are split by tabs; neither may be turned into
  // another line end on the way through the clipboard.
  const std::string rows = "0.5\t7.92\r1\t7.6\r";
  desktop_.SetClipboardText(rows);
  EXPECT_EQ(desktop_.ClipboardText(), rows);
  // Characters outside ASCII must survive the way from UTF-8 to Qt's strings and back.
  desktop_.SetClipboardText("Grüße µ");
  EXPECT_EQ(desktop_.ClipboardText(), "Grüße µ");
  desktop_.ClearClipboard();
  EXPECT_EQ(desktop_.ClipboardText(), "");
}

TEST_F(QtDesktopTest, OpenDialogWantsAnExistingFileAndSaveConfirmsOverwriting) {
  const std::string filter = "Quenzo 2 (*.qz2)|*.qz2|in files (*.in)|*.in|All Files (*.*)|*.*";
  for (const bool saving : {false, true}) {
    QFileDialog::FileMode mode{};
    QFileDialog::AcceptMode accept{};
    QStringList filters;
    QString selected_filter;
    bool confirms = false;
    QString initial_name = QStringLiteral("unset");
    WhenShown<QFileDialog>([&](QFileDialog& dialog) {
      mode = dialog.fileMode();
      accept = dialog.acceptMode();
      filters = dialog.nameFilters();
      selected_filter = dialog.selectedNameFilter();
      // Qt confirms overwriting unless this option is set, hence the negation.
      confirms = !dialog.testOption(QFileDialog::DontConfirmOverwrite);
      // value(0) gives an empty string when the list is empty, where an index would be out of
      // range.
      initial_name = dialog.selectedFiles().value(0);
      dialog.reject();
    });
    const std::string path = saving ? desktop_.SaveFileDialog(filter, {}).path : desktop_.OpenFileDialog(filter);
    EXPECT_EQ(path, "") << "a cancelled dialog gives no name";
    EXPECT_EQ(mode, saving ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    EXPECT_EQ(accept, saving ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    EXPECT_EQ(filters.size(), 3);
    EXPECT_EQ(selected_filter, QStringLiteral("Quenzo 2 (*.qz2)"));
    // Overwriting matters only when saving, so the open dialog's setting is left unchecked.
    if (saving) {
      EXPECT_TRUE(confirms);
    }
    // No name is suggested: what the dialog holds is its folder alone.
    EXPECT_FALSE(initial_name.endsWith(QLatin1String(".qz2")));
  }
}

TEST_F(QtDesktopTest, TheChosenNameComesBackAsChosen) {
  const files::testing::TemporaryFolder folder;
  const QString chosen = QString::fromStdString(folder.File("Ergebnis ä"));  // no extension is added
  WhenShown<QFileDialog>([&](QFileDialog& dialog) {
    dialog.selectFile(chosen);
    // accept() is protected in QFileDialog, so it is called by name through Qt's meta-object
    // system.
    QMetaObject::invokeMethod(&dialog, "accept");
  });
  EXPECT_EQ(desktop_.SaveFileDialog("Quenzo 2 (*.res)|*.res", {}).path, chosen.toStdString());
}

// Each dialog starts in the folder the last one ended in; a cancelled one
// leaves it so.
TEST_F(QtDesktopTest, FileDialogsStartInTheLastFolderUsed) {
  const files::testing::TemporaryFolder first;
  const files::testing::TemporaryFolder second;
  const std::string filter = "All Files (*.*)|*.*";
  // Only queues the choice. The next dialog to open takes it, so each call must be followed by one
  // that opens a dialog.
  const auto choose = [](const std::string& path) {
    WhenShown<QFileDialog>([path](QFileDialog& dialog) {
      dialog.selectFile(QString::fromStdString(path));
      QMetaObject::invokeMethod(&dialog, "accept");
    });
  };
  // Opens a dialog just to read its starting folder, then cancels it, so asking does not itself
  // move the folder.
  const auto folder_shown = [&](bool saving) {
    QString shown;
    WhenShown<QFileDialog>([&shown](QFileDialog& dialog) {
      shown = dialog.directory().absolutePath();
      dialog.reject();
    });
    saving ? desktop_.SaveFileDialog(filter, {}).path : desktop_.OpenFileDialog(filter);
    return shown.toStdString();
  };
  choose(first.File("results.res"));
  EXPECT_EQ(desktop_.SaveFileDialog(filter, {}).path, first.File("results.res"));
  // The save dialog chose the folder and an open dialog starts there: both kinds share one last
  // folder.
  EXPECT_EQ(folder_shown(false), first.path());
  EXPECT_EQ(folder_shown(true), first.path()) << "after a cancelled dialog";
  choose(second.File("project.qz2"));
  // A choice in the second folder replaces the first, so the folder follows the latest accepted
  // dialog and is not fixed by the first.
  desktop_.SaveFileDialog(filter, {});
  EXPECT_EQ(folder_shown(false), second.path());
}

}  // namespace
}  // namespace quenzo::ui
