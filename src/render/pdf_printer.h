#pragma once

#include <QBuffer>
#include <QByteArray>
#include <QPdfWriter>

#include <memory>
#include <string>

#include "render/painter_printer.h"

namespace quenzo::render {

// A printer whose pages become a PDF file: US Letter, portrait, its
// printable area a quarter inch inside the paper's edges as on a common
// office printer. The file is written whole, atomically, when the document
// ends (the faults of the atomic write are raised then), and nothing is
// written when the document is abandoned. Needs no display.
class PdfPrinter : public PainterPrinter {
 public:
  explicit PdfPrinter(std::string path);
  ~PdfPrinter() override;

 protected:
  QPagedPaintDevice& StartJob() override;
  void FinishJob(bool sent) override;

 private:
  std::string path_;
  QByteArray bytes_;
  std::unique_ptr<QBuffer> buffer_;
  std::unique_ptr<QPdfWriter> writer_;
};

}  // namespace quenzo::render
