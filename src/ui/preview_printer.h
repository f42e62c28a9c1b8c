#pragma once

#include <string>

#include "render/pdf_job_printer.h"

namespace quenzo::ui {

// The printer of a print preview: the pages the default printer would get,
// on its paper, made by the same code as a print, kept as one PDF file in
// memory instead of going to the queue. With no printer set up they are
// laid out on the paper of the PDF files, as Save to PDF writes them.
class PreviewPrinter : public render::PdfJobPrinter {
 public:
  // The finished pages; empty until the document ended.
  const std::string& Pdf() const { return pdf_; }
  // Whose paper the pages are on: the printer's name, or empty for the PDF
  // files' paper.
  const std::string& PrinterName() const { return printer_name_; }

 protected:
  render::Paper StartJob() override;
  void FinishJob(const std::string& pdf) override { pdf_ = pdf; }

 private:
  std::string pdf_;
  std::string printer_name_;
};

}  // namespace quenzo::ui
