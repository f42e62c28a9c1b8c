#include "ui/dialogs/print_preview.h"

#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPdfDocument>
#include <QPdfPageRenderer>
#include <QPdfView>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

#include "actions/page_count_question.h"
#include "ui/accessible_names.h"
#include "ui/center_form.h"
#include "ui/preview_printer.h"

namespace quenzo::ui::dialogs {

PrintPreview::PrintPreview(QWidget* parent)
    : QDialog(parent), document_(new QPdfDocument(this)), view_(new QPdfView(this)),
      count_(new QLabel(this)) {
  setObjectName(QStringLiteral("PrintPreview"));
  setWindowTitle(QStringLiteral("Print Preview"));
  count_->setObjectName(QStringLiteral("PageCountLbl"));
  view_->setObjectName(QStringLiteral("PreviewPages"));
  view_->setAccessibleName(QStringLiteral("Pages"));
  view_->setDocument(document_);
  view_->setPageMode(QPdfView::PageMode::MultiPage);
  view_->setZoomMode(QPdfView::ZoomMode::FitToWidth);
  // The view renders on a thread of its own that its library never frees
  // when the view goes: the pages render on the window's thread instead (a
  // preview shows a few at a time), so a closed program leaves no thread
  // object behind.
  for (QPdfPageRenderer* renderer : view_->findChildren<QPdfPageRenderer*>()) {
    renderer->setRenderMode(QPdfPageRenderer::RenderMode::SingleThreaded);
  }
  auto* close = new QPushButton(QStringLiteral("Close"), this);
  close->setObjectName(QStringLiteral("CmdClosePreview"));
  connect(close, &QPushButton::clicked, this, &QDialog::hide);

  auto* top = new QHBoxLayout;
  top->addWidget(count_, 1);
  top->addWidget(close);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(top);
  layout->addWidget(view_, 1);
  // A page of Letter or A4 upright, at most most of the screen's height.
  if (const QScreen* screen = QGuiApplication::primaryScreen()) {
    const int height = screen->availableGeometry().height() * 4 / 5;
    resize(height * 3 / 4, height);
  }
  CenterForm(*this);
  NameControls(*this);
}

void PrintPreview::Preview(const std::function<actions::ActionResult(toolkit::Printer*)>& print) {
  PreviewPrinter printer;
  const actions::ActionResult printed = print(&printer);
  if (printed.ending == actions::Ending::kStopped || printer.Pdf().empty()) return;
  ShowPages(printer.Pdf(), printer.PrinterName());
}

void PrintPreview::ShowPages(const std::string& pdf, const std::string& printer_name) {
  document_->close();
  buffer_.close();
  bytes_ = QByteArray(pdf.data(), static_cast<qsizetype>(pdf.size()));
  buffer_.setBuffer(&bytes_);
  buffer_.open(QIODevice::ReadOnly);
  document_->load(&buffer_);
  const QString paper =
      printer_name.empty()
          ? QStringLiteral("on US Letter, as Save to PDF writes them (no printer is set up)")
          : QStringLiteral("as the printer %1 would get them").arg(QString::fromStdString(printer_name));
  count_->setText(QString::fromStdString(actions::PageCountText(PageCount())) + QLatin1Char(' ') +
                  paper);
  show();
  raise();
  activateWindow();
}

int PrintPreview::PageCount() const { return document_->pageCount(); }

}  // namespace quenzo::ui::dialogs
