/*
 * Offers Qt's message boxes, file dialogs, override cursor, clipboard and screen size through the
 * toolkit's desktop interface, converting text and file paths on the way in and out. Opening and
 * saving share one dialog routine, which keeps its last folder in the settings. The flag waiting_
 * tells whether the wait cursor is in place: SetWaitCursor changes it, and the box and dialog code
 * reads it to lift the cursor while the user is being asked.
 */
#include "ui/qt_desktop.h"

#include <algorithm>

#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QScreen>
#include <QSettings>

#include "render/pdf_printer.h"
#include "render/qt_text.h"
#include "ui/file_filter.h"

namespace quenzo::ui {
namespace {

using render::FromUtf8;

// Takes the override cursor away while a box or dialog waits for the user,
// who should see the normal pointer there, and puts it back afterwards.
class NormalPointerWhileAsking {
 public:
  // Qt keeps override cursors on a stack, so the one restore here is matched by the one set in the
  // destructor; with waiting false neither happens.
  explicit NormalPointerWhileAsking(bool waiting) : waiting_(waiting) {
    if (waiting_) QApplication::restoreOverrideCursor();
  }
  ~NormalPointerWhileAsking() {
    if (waiting_) QApplication::setOverrideCursor(Qt::WaitCursor);
  }
  // A copy would put the wait cursor back twice, and a single restore would then no longer clear
  // it.
  NormalPointerWhileAsking(const NormalPointerWhileAsking&) = delete;
  NormalPointerWhileAsking& operator=(const NormalPointerWhileAsking&) = delete;

 private:
  bool waiting_;
};

const QString kLastFolderKey = QStringLiteral("files/lastFolder");

}  // namespace

QWidget* QtDesktop::Parent() const {
  // main_window_ is a QPointer and reads as null once the window is destroyed; a box opened then
  // has no parent.
  if (QWidget* active = QApplication::activeWindow()) return active;
  return main_window_;
}

toolkit::Answer QtDesktop::ShowMessageBox(std::string_view text, toolkit::Buttons buttons,
                                          std::string_view title) {
  QMessageBox box(Parent());
  box.setWindowTitle(FromUtf8(title));
  // Left to itself, Qt guesses the format and would render a text that looks like markup instead
  // of showing it as written.
  box.setTextFormat(Qt::PlainText);
  // The texts end their lines with CR LF; a box shows one line break.
  box.setText(FromUtf8(text).replace(QLatin1String("\r\n"), QLatin1String("\n")));
  // second stays NoButton for a lone OK: it adds nothing to the button flags and tells the escape
  // choice below that there is no declining button.
  QMessageBox::StandardButton first = QMessageBox::Ok;
  QMessageBox::StandardButton second = QMessageBox::NoButton;
  switch (buttons) {
    case toolkit::Buttons::kOk: break;
    case toolkit::Buttons::kOkCancel: second = QMessageBox::Cancel; break;
    case toolkit::Buttons::kYesNo:
      first = QMessageBox::Yes;
      second = QMessageBox::No;
      break;
  }
  box.setStandardButtons(first | second);
  box.setDefaultButton(first);
  // Escape and the close box give the declining answer, or OK alone.
  box.setEscapeButton(second != QMessageBox::NoButton ? second : first);
  const NormalPointerWhileAsking pointer(waiting_);
  box.exec();
  // Cancel has no case of its own and takes the default, as does a box that ended with no button
  // clicked.
  switch (box.standardButton(box.clickedButton())) {
    case QMessageBox::Ok: return toolkit::Answer::kOk;
    case QMessageBox::Yes: return toolkit::Answer::kYes;
    case QMessageBox::No: return toolkit::Answer::kNo;
    default: return buttons == toolkit::Buttons::kYesNo ? toolkit::Answer::kNo
                                                        : toolkit::Answer::kCancel;
  }
}

toolkit::SaveChoice QtDesktop::FileDialog(std::string_view filter, bool saving,
                                          std::string_view proposed) {
  QFileDialog dialog(Parent(), QString(), QString(), QtFileFilter(filter));
  if (saving) {
    // Overwriting an existing file is confirmed: Qt asks unless told not to.
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
  } else {
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
  }
  // Every file dialog starts in the folder the last one ended in, this run
  // or an earlier one.
  QSettings settings;
  const QString last_folder = settings.value(kLastFolderKey).toString();
  // A remembered folder that has since been removed is passed over, and the dialog starts where Qt
  // puts it.
  if (!last_folder.isEmpty() && QFileInfo(last_folder).isDir()) dialog.setDirectory(last_folder);
  // A proposed path also opens its folder.
  dialog.selectFile(QFile::decodeName(QByteArray(proposed.data(), static_cast<qsizetype>(proposed.size()))));
  // Lives until the function returns, so a cancelled dialog puts the wait cursor back too.
  const NormalPointerWhileAsking pointer(waiting_);
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};
  const QString chosen = dialog.selectedFiles().constFirst();
  // Reached only after a file was chosen, so cancelling leaves the remembered folder as it was.
  settings.setValue(kLastFolderKey, QFileInfo(chosen).absolutePath());
  // The filter index counts from 0; a filter not found in the list gives -1, which is raised to 0.
  return {QFile::encodeName(chosen).toStdString(),
          std::max(0, static_cast<int>(dialog.nameFilters().indexOf(dialog.selectedNameFilter())))};
}

std::string QtDesktop::OpenFileDialog(std::string_view filter) {
  return FileDialog(filter, false, {}).path;
}

toolkit::SaveChoice QtDesktop::SaveFileDialog(std::string_view filter, std::string_view proposed) {
  return FileDialog(filter, true, proposed);
}

void QtDesktop::SetWaitCursor(bool waiting) {
  // Without this test a repeated request would stack a second override cursor, which one restore
  // would leave in place.
  if (waiting == waiting_) return;
  waiting_ = waiting;
  if (waiting) {
    QApplication::setOverrideCursor(Qt::WaitCursor);
  } else {
    QApplication::restoreOverrideCursor();
  }
}

void QtDesktop::ClearClipboard() { QGuiApplication::clipboard()->clear(); }

void QtDesktop::SetClipboardText(std::string_view text) {
  QGuiApplication::clipboard()->setText(FromUtf8(text));
}

std::string QtDesktop::ClipboardText() {
  return QGuiApplication::clipboard()->text().toStdString();
}

toolkit::ScreenSize QtDesktop::Screen() const {
  const QScreen* screen = QGuiApplication::primaryScreen();
  if (screen == nullptr) return {};
  // For example, 1920 pixels at 96 dpi are 1920 * 1440 / 96 = 28800 twips.
  const QSize size = screen->geometry().size();
  return {size.width() * 1440.0 / screen->logicalDotsPerInchX(),
          size.height() * 1440.0 / screen->logicalDotsPerInchY()};
}

std::unique_ptr<toolkit::Printer> QtDesktop::PdfPrinter(const std::string& path) {
  return std::make_unique<render::PdfPrinter>(path);
}

}  // namespace quenzo::ui
