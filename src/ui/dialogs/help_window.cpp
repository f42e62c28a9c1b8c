#include "ui/dialogs/help_window.h"

#include <QGuiApplication>
#include <QHBoxLayout>
#include <QPushButton>
#include <QScreen>
#include <QTextBrowser>
#include <QTextDocument>
#include <QUrl>
#include <QVBoxLayout>

#include "ui/accessible_names.h"
#include "ui/center_form.h"

namespace quenzo::ui::dialogs {

HelpWindow::HelpWindow(QWidget* parent) : QDialog(parent), guide_(new QTextBrowser(this)) {
  setObjectName(QStringLiteral("HelpWindow"));
  setWindowTitle(QStringLiteral("Quenzo Help"));
  // A window of its own, not a box: it has the frame's buttons to be
  // sized and put aside.
  setWindowFlags(Qt::Window);
  guide_->setObjectName(QStringLiteral("HelpText"));
  guide_->setAccessibleName(QStringLiteral("Quenzo user guide"));
  guide_->setOpenExternalLinks(false);
  // The guide and its pictures are built in (docs/ of the source), so that
  // help is there wherever the program runs.
  guide_->setSource(QUrl(QStringLiteral("qrc:/guide/guide.md")), QTextDocument::MarkdownResource);

  auto* close = new QPushButton(QStringLiteral("Close"), this);
  close->setObjectName(QStringLiteral("CmdCloseHelp"));
  connect(close, &QPushButton::clicked, this, &QDialog::hide);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(close);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(guide_, 1);
  layout->addLayout(buttons);

  if (const QScreen* screen = QGuiApplication::primaryScreen()) {
    const QRect area = screen->availableGeometry();
    resize(std::min(area.width() * 9 / 10, 900), area.height() * 4 / 5);
  }
  CenterForm(*this);
  NameControls(*this);
}

}  // namespace quenzo::ui::dialogs
