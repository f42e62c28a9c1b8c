#include "render/painter_printer.h"

#include "model/fault.h"

namespace quenzo::render {
namespace {

[[noreturn]] void PrinterFault() { throw model::Fault(model::FaultCode::kPrinterError); }

}  // namespace

PainterPrinter::~PainterPrinter() {
  // A subclass's device is gone by now; its destructor drops an open job.
  if (painter_.isActive()) painter_.end();
}

PainterCanvas& PainterPrinter::StartedPage() const {
  if (!canvas_) {
    auto& self = const_cast<PainterPrinter&>(*this);
    QPagedPaintDevice& device = self.StartJob();
    if (!painter_.begin(&device)) {
      self.FinishJob(false);
      PrinterFault();
    }
    self.StartPage();
  }
  return *canvas_;
}

// Each page gets a canvas of its own, which knows nothing of what the pages
// before it hold.
void PainterPrinter::StartPage() {
  const QPaintDevice& device = *painter_.device();
  const double dots_per_inch = device.logicalDpiY();
  canvas_.emplace(painter_, device.width() * 1440.0 / device.logicalDpiX(),
                  device.height() * 1440.0 / dots_per_inch, dots_per_inch);
  canvas_->SetFont(FontInUse());
}

void PainterPrinter::NewPage() {
  Page();
  auto* device = static_cast<QPagedPaintDevice*>(painter_.device());
  if (!device->newPage()) PrinterFault();
  StartPage();
  ReturnToTopLeft();
}

void PainterPrinter::EndJob(bool sent) {
  canvas_.reset();
  if (!sent) AbortJob();
  const bool ended = painter_.end();
  ReturnToTopLeft();
  FinishJob(sent && ended);
  if (sent && !ended) PrinterFault();
}

void PainterPrinter::EndDocument() {
  Page();
  EndJob(true);
}

void PainterPrinter::AbandonDocument() {
  if (canvas_) EndJob(false);
}

}  // namespace quenzo::render
