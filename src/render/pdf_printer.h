#pragma once

#include <string>

#include "render/pdf_job_printer.h"

namespace quenzo::render {

// The paper of the PDF files: US Letter, portrait, its printable area a
// quarter inch inside the paper's edges as on a common office printer.
Paper PdfFilePaper();

// A printer whose pages become a PDF file, on PdfFilePaper. The file is written whole, atomically, when the document
// ends (the faults of the atomic write are raised then), and nothing is
// written when the document is abandoned.
class PdfPrinter : public PdfJobPrinter {
 public:
  explicit PdfPrinter(std::string path);

 protected:
  Paper StartJob() override;
  void FinishJob(const std::string& pdf) override;

 private:
  std::string path_;
};

}  // namespace quenzo::render
