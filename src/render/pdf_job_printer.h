#pragma once

#include <memory>
#include <optional>
#include <string>

#include "render/paper.h"
#include "render/pdf_document.h"
#include "render/pdf_fonts.h"
#include "render/pdf_page_canvas.h"
#include "toolkit/page_printer.h"

namespace quenzo::render {

// A printer whose pages become one PDF file. The pages look as Qt's
// painter draws them on a PDF device, their text measured by the same
// fonts, and are written by the program itself, a page at a time, so that a
// report of tens of thousands of pages takes seconds. A job begins with the first thing drawn
// or measured, on the paper the subclass gives for it, so that a printer
// missing is reported by the first step of a print; when the document ends
// the whole file goes where the subclass sends it, and when it is abandoned
// nothing goes anywhere. Needs no display.
class PdfJobPrinter : public toolkit::PagePrinter {
 public:
  ~PdfJobPrinter() override;
  PdfJobPrinter(const PdfJobPrinter&) = delete;
  PdfJobPrinter& operator=(const PdfJobPrinter&) = delete;

  void NewPage() override;
  void EndDocument() override;
  void AbandonDocument() override;

 protected:
  PdfJobPrinter();
  PdfPageCanvas& Page() override { return StartedPage(); }
  const PdfPageCanvas& Page() const override { return StartedPage(); }
  // The paper of a new job. Raises a fault when there is nothing to print on.
  virtual Paper StartJob() = 0;
  // Sends the finished file of the job. Raises a fault where it cannot go.
  virtual void FinishJob(const std::string& pdf) = 0;

 private:
  struct Job {
    explicit Job(const Paper& paper);
    Paper paper;
    PdfFonts fonts;
    PdfDocument document;
    std::optional<PdfPageCanvas> page;
  };
  // The page in hand; the first call of a job starts it.
  PdfPageCanvas& StartedPage() const;
  void StartPage() const;

  mutable std::unique_ptr<Job> job_;
};

}  // namespace quenzo::render
