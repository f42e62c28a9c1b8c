#pragma once

#include <QPagedPaintDevice>
#include <QPainter>

#include <optional>

#include "render/painter_canvas.h"
#include "toolkit/canvas.h"
#include "toolkit/page_printer.h"

namespace quenzo::render {

// A printer over a paged Qt device, the pages as Qt paints them, which the
// PDF printer's pages are held against: the positions are twips from the
// printable area's top-left, text is placed at the current position, and a
// job begins with the first thing drawn or measured, so that a printer
// missing or refusing the job is reported by the first step of a print.
// What the device is, and where its pages go, is for the subclass.
class PainterPrinter : public toolkit::PagePrinter {
 public:
  PainterPrinter() = default;
  ~PainterPrinter() override;
  PainterPrinter(const PainterPrinter&) = delete;
  PainterPrinter& operator=(const PainterPrinter&) = delete;

  void NewPage() override;
  void EndDocument() override;
  void AbandonDocument() override;

 protected:
  PainterCanvas& Page() override { return StartedPage(); }
  const PainterCanvas& Page() const override { return StartedPage(); }
  // The device of a new job. Raises the printer fault when there is none.
  virtual QPagedPaintDevice& StartJob() = 0;
  // Called while the job's painter is still active, when the job is dropped.
  virtual void AbortJob() {}
  // After the painter has ended the job: sent is true when its pages are
  // complete and should go out, false when they are to be dropped. May
  // raise a fault where the pages cannot be sent.
  virtual void FinishJob(bool sent) = 0;

 private:
  // The page in hand; the first call of a job starts it.
  PainterCanvas& StartedPage() const;
  void StartPage();
  void EndJob(bool sent);

  mutable QPainter painter_;
  mutable std::optional<PainterCanvas> canvas_;
};

}  // namespace quenzo::render
