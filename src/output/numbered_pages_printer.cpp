/*
 * Forwards drawing to one underlying printer and writes each page's number just before that page
 * is left. The end of a part only sets page_ended_; the real page turn waits in Open(), which the
 * drawing, measuring and placing calls pass through. Finish() comes last, since only it ends the
 * underlying job.
 */
#include "output/numbered_pages_printer.h"

namespace quenzo::output {
namespace {

const toolkit::Font kPageNumberFont{.name = "Arial", .size = 9};

}  // namespace

std::string PageNumberText(int page, int page_count) {
  return "Page " + std::to_string(page) + " of " + std::to_string(page_count);
}

NumberedPagesPrinter::NumberedPagesPrinter(toolkit::Printer& pages, int page_count)
    : pages_(pages), page_count_(page_count) {}

toolkit::Printer& NumberedPagesPrinter::Open() const {
  if (page_ended_) {
    page_ended_ = false;
    pages_.NewPage();
    ++page_;
  }
  return pages_;
}

void NumberedPagesPrinter::SetFont(const toolkit::Font& font) {
  font_ = font;
  Open().SetFont(font);
}

void NumberedPagesPrinter::NumberPage() {
  const std::string text = PageNumberText(page_, page_count_);
  pages_.SetFont(kPageNumberFont);
  pages_.Text((pages_.InnerWidth() - pages_.TextWidth(text)) / 2,
              pages_.InnerHeight() - pages_.TextHeight(text), text);
  pages_.SetFont(font_);
}

void NumberedPagesPrinter::NewPage() {
  Open();
  NumberPage();
  page_ended_ = true;
  Open();
}

void NumberedPagesPrinter::EndDocument() {
  if (page_ended_) return;
  NumberPage();
  page_ended_ = true;
}

void NumberedPagesPrinter::Finish() {
  if (finishing_ || abandoned_) return;
  // Set before the calls that can raise a fault, so that a second Finish() neither numbers the
  // page again nor ends the job twice.
  finishing_ = true;
  if (!page_ended_) NumberPage();
  pages_.EndDocument();
  ended_ = true;
}

void NumberedPagesPrinter::AbandonDocument() {
  abandoned_ = true;
  pages_.AbandonDocument();
}

}  // namespace quenzo::output
