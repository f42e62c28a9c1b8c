/*
 * Runs a print job over one QPainter that opens on demand: Page() starts the job and its first
 * page, and drawing, measuring and page changes go through it. Ending and abandoning meet in
 * EndJob, which closes the painter before the subclass's FinishJob hears whether the pages go out.
 */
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

PainterCanvas& PainterPrinter::Page() const {
  if (!canvas_) {
    // Measuring is const, yet may be what starts the job.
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
  // There are 1440 twips to the inch: 4800 dots at 600 dpi make 11520.
  canvas_.emplace(painter_, device.width() * 1440.0 / device.logicalDpiX(),
                  device.height() * 1440.0 / dots_per_inch, dots_per_inch);
  canvas_->SetFont(font_);
}

void PainterPrinter::SetFont(const toolkit::Font& font) {
  font_ = font;
  Page().SetFont(font);
}

void PainterPrinter::Print(std::string_view text, bool end_line) {
  PainterCanvas& page = Page();
  page.Text(x_, y_, text);
  if (end_line) {
    x_ = 0;
    y_ += page.TextHeight(text);
  } else {
    x_ += page.TextWidth(text);
  }
}

void PainterPrinter::NewPage() {
  Page();
  auto* device = static_cast<QPagedPaintDevice*>(painter_.device());
  if (!device->newPage()) PrinterFault();
  StartPage();
  x_ = 0;
  y_ = 0;
}

void PainterPrinter::EndJob(bool sent) {
  // An empty canvas_ is what tells Page() and AbandonDocument() that no job is open.
  canvas_.reset();
  if (!sent) AbortJob();
  const bool ended = painter_.end();
  x_ = 0;
  y_ = 0;
  FinishJob(sent && ended);
  if (sent && !ended) PrinterFault();
}

void PainterPrinter::EndDocument() {
  // A document with nothing drawn still goes out, as one blank page.
  Page();
  EndJob(true);
}

void PainterPrinter::AbandonDocument() {
  if (canvas_) EndJob(false);
}

}  // namespace quenzo::render
