/*
 * Reads the default printer's paper through Qt and passes finished jobs to its queue. StartJob
 * looks the printer up and stores the queue name that FinishJob sends to, so it has to run first.
 */
#include "ui/qt_printer.h"

#include <QPageLayout>
#include <QPrinter>
#include <QPrinterInfo>

#include <utility>

#include "model/fault.h"
#include "ui/print_queue.h"

namespace quenzo::ui {
namespace {

constexpr double kTwipsPerPoint = 20;

}  // namespace

std::optional<DefaultPrinterSheet> FindDefaultPrinter() {
  const QPrinterInfo default_printer = QPrinterInfo::defaultPrinter();
  if (default_printer.isNull()) return std::nullopt;
  // The printable size from the printer's device at its own resolution.
  const QPrinter printer(default_printer, QPrinter::HighResolution);
  const QPageLayout layout = printer.pageLayout();
  const QRectF paper = layout.fullRect(QPageLayout::Point);
  const QRectF printable = layout.paintRect(QPageLayout::Point);
  // A4 is 595 by 842 points, thus 11900 by 16840 twips. The printable width and height come from
  // the printer's pixels instead: 4800 of them at 600 dpi are 11520 twips.
  return DefaultPrinterSheet{default_printer.printerName().toStdString(),
                             {paper.width() * kTwipsPerPoint, paper.height() * kTwipsPerPoint,
                              printable.left() * kTwipsPerPoint, printable.top() * kTwipsPerPoint,
                              printer.width() * 1440.0 / printer.logicalDpiX(),
                              printer.height() * 1440.0 / printer.logicalDpiY()}};
}

render::Paper QtPrinter::StartJob() {
  std::optional<DefaultPrinterSheet> found = FindDefaultPrinter();
  if (!found) throw model::Fault(model::FaultCode::kPrinterError);
  queue_ = std::move(found->queue);
  return found->paper;
}

void QtPrinter::FinishJob(const std::string& pdf) { SendToPrintQueue(queue_, pdf); }

}  // namespace quenzo::ui
