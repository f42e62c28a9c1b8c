#pragma once

#include <memory>
#include <optional>
#include <string>

#include "render/pdf_document.h"
#include "render/pdf_fonts.h"
#include "render/pdf_page_canvas.h"
#include "toolkit/page_printer.h"

namespace quenzo::render {

// A printer whose pages become a PDF file: US Letter, portrait, its
// printable area a quarter inch inside the paper's edges as on a common
// office printer. The pages look as the painter printer draws them, their
// text measured by the same fonts, and are written by the program itself,
// a page at a time, so that a report of tens of thousands of pages takes
// seconds. The file is written whole, atomically, when the document ends
// (the faults of the atomic write are raised then), and nothing is written
// when the document is abandoned. Needs no display.
class PdfPrinter : public toolkit::PagePrinter {
 public:
  explicit PdfPrinter(std::string path);
  ~PdfPrinter() override;
  PdfPrinter(const PdfPrinter&) = delete;
  PdfPrinter& operator=(const PdfPrinter&) = delete;

  void NewPage() override;
  void EndDocument() override;
  void AbandonDocument() override;

 protected:
  PdfPageCanvas& Page() override { return StartedPage(); }
  const PdfPageCanvas& Page() const override { return StartedPage(); }

 private:
  struct Job {
    Job();
    PdfFonts fonts;
    PdfDocument document;
    std::optional<PdfPageCanvas> page;
  };
  // The page in hand; the first call of a job starts it.
  PdfPageCanvas& StartedPage() const;
  void StartPage() const;

  std::string path_;
  mutable std::unique_ptr<Job> job_;
};

}  // namespace quenzo::render
