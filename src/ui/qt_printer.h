#pragma once

#include <optional>
#include <string>

#include "render/paper.h"
#include "render/pdf_job_printer.h"

namespace quenzo::ui {

// The system's default printer: its queue, and its paper and printable area
// as a print on it would measure them. None when no printer is set up.
struct DefaultPrinterSheet {
  std::string queue;
  render::Paper paper;
};
std::optional<DefaultPrinterSheet> FindDefaultPrinter();

// The system's default printer, with no printer dialog: each job takes the
// printer anew, with its paper and printable area, so a printer set up or
// changed while the program runs is the one used. The pages are the
// program's own PDF, handed whole to the printer's queue when the document
// ends, which a report of tens of thousands of pages needs to take seconds
// rather than minutes. With no printer at all, the first thing a print
// draws or measures raises the printer fault; a queue that refuses the job
// raises it when the document ends.
class QtPrinter : public render::PdfJobPrinter {
 protected:
  render::Paper StartJob() override;
  void FinishJob(const std::string& pdf) override;

 private:
  std::string queue_;
};

}  // namespace quenzo::ui
