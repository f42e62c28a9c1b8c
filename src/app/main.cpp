// The desktop program: the main window over one session.
#include <QApplication>
#include <QClipboard>
#include <QFileDialog>
#include <QGuiApplication>
#include <QMessageBox>
#include <QScreen>

#include <clocale>

#include "model/session.h"
#include "toolkit/desktop.h"
#include "ui/main_window.h"

namespace {

using quenzo::toolkit::Answer;
using quenzo::toolkit::Buttons;

QString FromUtf8(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// "Label|*.a|Other|*.b" as Qt writes it: "Label (*.a);;Other (*.b)".
QString QtFilter(std::string_view filter) {
  const QStringList parts = FromUtf8(filter).split(QLatin1Char('|'));
  QStringList entries;
  for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
    entries << (parts[i].contains(QLatin1Char('(')) ? parts[i]
                                                   : parts[i] + QStringLiteral(" (") +
                                                         parts[i + 1] + QLatin1Char(')'));
  }
  return entries.join(QStringLiteral(";;"));
}

// A desktop of plain Qt boxes and dialogs for the window.
class WindowDesktop : public quenzo::toolkit::Desktop {
 public:
  std::string OpenFileDialog(std::string_view filter) override {
    return QFileDialog::getOpenFileName(QApplication::activeWindow(), QString(), QString(),
                                        QtFilter(filter), nullptr, QFileDialog::DontUseNativeDialog)
        .toStdString();
  }
  std::string SaveFileDialog(std::string_view filter) override {
    return QFileDialog::getSaveFileName(QApplication::activeWindow(), QString(), QString(),
                                        QtFilter(filter), nullptr, QFileDialog::DontUseNativeDialog)
        .toStdString();
  }
  void SetWaitCursor(bool waiting) override {
    while (QApplication::overrideCursor() != nullptr) QApplication::restoreOverrideCursor();
    if (waiting) QApplication::setOverrideCursor(Qt::WaitCursor);
  }
  void ClearClipboard() override { QGuiApplication::clipboard()->clear(); }
  void SetClipboardText(std::string_view text) override {
    QGuiApplication::clipboard()->setText(FromUtf8(text));
  }
  std::string ClipboardText() override {
    return QGuiApplication::clipboard()->text().toStdString();
  }
  quenzo::toolkit::ScreenSize Screen() const override {
    const QScreen* screen = QGuiApplication::primaryScreen();
    const QSize size = screen->size();
    const double per_pixel = 1440.0 / screen->logicalDotsPerInch();
    return {size.width() * per_pixel, size.height() * per_pixel};
  }
  quenzo::toolkit::Printer* DefaultPrinter() override { return nullptr; }

 protected:
  Answer ShowMessageBox(std::string_view text, Buttons buttons, std::string_view title) override {
    QMessageBox box(QMessageBox::NoIcon, FromUtf8(title), FromUtf8(text), QMessageBox::NoButton,
                    QApplication::activeWindow());
    switch (buttons) {
      case Buttons::kOk:
        box.addButton(QMessageBox::Ok);
        break;
      case Buttons::kOkCancel:
        box.addButton(QMessageBox::Ok);
        box.addButton(QMessageBox::Cancel);
        break;
      case Buttons::kYesNo:
        box.addButton(QMessageBox::Yes);
        box.addButton(QMessageBox::No);
        break;
    }
    switch (box.exec()) {
      case QMessageBox::Ok: return Answer::kOk;
      case QMessageBox::Yes: return Answer::kYes;
      case QMessageBox::No: return Answer::kNo;
      default: return Answer::kCancel;
    }
  }
};

}  // namespace

int main(int argc, char* argv[]) {
  QApplication application(argc, argv);
  // Qt takes the C library's locale from the environment; numbers are read
  // and written with '.' whatever it is.
  std::setlocale(LC_NUMERIC, "C");
  WindowDesktop desktop;
  quenzo::model::Session session;
  quenzo::ui::MainForm window(session, desktop);
  window.Start();
  return QApplication::exec();
}
