#pragma once

#include <QPrinter>

#include <memory>

#include "render/painter_printer.h"

namespace quenzo::ui {

// The system's default printer, with no printer dialog: each job opens it
// anew with its own paper and printable area, so a printer set up or changed
// while the program runs is the one used. With no printer at all, the
// first thing a print draws or measures raises the printer fault.
class QtPrinter : public render::PainterPrinter {
 public:
  ~QtPrinter() override;

 protected:
  QPagedPaintDevice& StartJob() override;
  void AbortJob() override;
  void FinishJob(bool sent) override;

 private:
  std::unique_ptr<QPrinter> printer_;
};

}  // namespace quenzo::ui
