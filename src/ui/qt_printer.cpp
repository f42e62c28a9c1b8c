#include "ui/qt_printer.h"

#include <QPageLayout>
#include <QPrinter>
#include <QPrinterInfo>

#include "model/fault.h"
#include "ui/print_queue.h"

namespace quenzo::ui {
namespace {

constexpr double kTwipsPerPoint = 20;

}  // namespace

render::Paper QtPrinter::StartJob() {
  const QPrinterInfo default_printer = QPrinterInfo::defaultPrinter();
  if (default_printer.isNull()) throw model::Fault(model::FaultCode::kPrinterError);
  queue_ = default_printer.printerName().toStdString();
  // The printer's paper and printable area, measured as a print on it would
  // measure them: the printable size from its device at its own resolution.
  const QPrinter printer(default_printer, QPrinter::HighResolution);
  const QPageLayout layout = printer.pageLayout();
  const QRectF paper = layout.fullRect(QPageLayout::Point);
  const QRectF printable = layout.paintRect(QPageLayout::Point);
  return {paper.width() * kTwipsPerPoint,
          paper.height() * kTwipsPerPoint,
          printable.left() * kTwipsPerPoint,
          printable.top() * kTwipsPerPoint,
          printer.width() * 1440.0 / printer.logicalDpiX(),
          printer.height() * 1440.0 / printer.logicalDpiY()};
}

void QtPrinter::FinishJob(const std::string& pdf) { SendToPrintQueue(queue_, pdf); }

}  // namespace quenzo::ui
