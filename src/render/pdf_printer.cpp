#include "render/pdf_printer.h"

#include <string_view>
#include <utility>

#include "files/atomic_file.h"
#include "render/gui_application.h"

namespace quenzo::render {
namespace {

constexpr double kPaperWidth = 8.5 * 1440;
constexpr double kPaperHeight = 11 * 1440;
constexpr double kMargin = 0.25 * 1440;

}  // namespace

PdfPrinter::Job::Job() : document(kPaperWidth, kPaperHeight, kMargin) {}

PdfPrinter::PdfPrinter(std::string path) : path_(std::move(path)) {}

PdfPrinter::~PdfPrinter() = default;

PdfPageCanvas& PdfPrinter::StartedPage() const {
  if (!job_) {
    // The fonts are Qt's, and need its application.
    EnsureGuiApplication();
    job_ = std::make_unique<Job>();
    StartPage();
  }
  return *job_->page;
}

// Each page gets a canvas of its own, in the font in use.
void PdfPrinter::StartPage() const {
  job_->page.emplace(job_->fonts, kPaperWidth - 2 * kMargin, kPaperHeight - 2 * kMargin,
                     job_->document.PageStart());
  job_->page->SetFont(FontInUse());
}

void PdfPrinter::NewPage() {
  PdfPageCanvas& page = StartedPage();
  job_->document.AddPage(page.Finish());
  StartPage();
  ReturnToTopLeft();
}

void PdfPrinter::EndDocument() {
  PdfPageCanvas& page = StartedPage();
  job_->document.AddPage(page.Finish());
  const std::unique_ptr<Job> job = std::move(job_);
  ReturnToTopLeft();
  const std::string bytes = job->document.Finish(job->fonts);
  files::WriteFileAtomically(path_, bytes);
}

void PdfPrinter::AbandonDocument() {
  job_.reset();
  ReturnToTopLeft();
}

}  // namespace quenzo::render
