/*
 * Keeps all the state of a print in one Job, which exists only while a job is open. StartedPage()
 * opens it on first use, finished pages pass from the canvas to the document, and the completed
 * file goes to the subclass.
 */
#include "render/pdf_job_printer.h"

#include <utility>

#include "render/gui_application.h"

namespace quenzo::render {

PdfJobPrinter::Job::Job(const Paper& paper) : paper(paper), document(paper) {}

PdfJobPrinter::PdfJobPrinter() = default;

PdfJobPrinter::~PdfJobPrinter() = default;

PdfPageCanvas& PdfJobPrinter::StartedPage() const {
  if (!job_) {
    // The fonts are Qt's, and need its application.
    EnsureGuiApplication();
    // When this raises a fault, job_ is still empty, and the next call tries afresh.
    const Paper paper = const_cast<PdfJobPrinter&>(*this).StartJob();
    job_ = std::make_unique<Job>(paper);
    StartPage();
  }
  return *job_->page;
}

// Each page gets a canvas of its own, in the font in use.
void PdfJobPrinter::StartPage() const {
  job_->page.emplace(job_->fonts, job_->paper.printable_width, job_->paper.printable_height,
                     job_->document.PageStart());
  job_->page->SetFont(FontInUse());
}

void PdfJobPrinter::NewPage() {
  PdfPageCanvas& page = StartedPage();
  job_->document.AddPage(page.Finish());
  StartPage();
  ReturnToTopLeft();
}

void PdfJobPrinter::EndDocument() {
  PdfPageCanvas& page = StartedPage();
  job_->document.AddPage(page.Finish());
  // Taken out first, so that the printer is ready for a new job even if FinishJob raises a fault.
  const std::unique_ptr<Job> job = std::move(job_);
  ReturnToTopLeft();
  FinishJob(job->document.Finish(job->fonts));
}

void PdfJobPrinter::AbandonDocument() {
  job_.reset();
  ReturnToTopLeft();
}

}  // namespace quenzo::render
