#include "ui/qt_printer.h"

#include <QPrinterInfo>

#include "model/fault.h"

namespace quenzo::ui {

QtPrinter::~QtPrinter() { AbandonDocument(); }

QPagedPaintDevice& QtPrinter::StartJob() {
  const QPrinterInfo default_printer = QPrinterInfo::defaultPrinter();
  if (default_printer.isNull()) throw model::Fault(model::FaultCode::kPrinterError);
  printer_ = std::make_unique<QPrinter>(default_printer, QPrinter::HighResolution);
  printer_->setDocName(QStringLiteral("Quenzo"));
  printer_->setCreator(QStringLiteral("Quenzo"));
  return *printer_;
}

void QtPrinter::AbortJob() {
  if (printer_) printer_->abort();
}

void QtPrinter::FinishJob(bool /*sent*/) {
  // The job went to the printer when its painter ended, or was aborted.
  printer_.reset();
}

}  // namespace quenzo::ui
