/*
 * Counts pages as they pass to the printer and asks before a long document is ended; without a Yes
 * the document is abandoned instead.
 */
#include "actions/page_count_question.h"

#include <cstddef>

namespace quenzo::actions {

std::string PageCountText(int pages) {
  std::string digits = std::to_string(pages);
  // Works from the right, so the positions still to come stay valid: 1234567 gets a comma at 4,
  // then at 1. The index is signed so that it can fall below zero and end the loop.
  for (auto at = static_cast<std::ptrdiff_t>(digits.size()) - 3; at > 0; at -= 3) {
    digits.insert(static_cast<std::size_t>(at), 1, ',');
  }
  return digits + (pages == 1 ? " page" : " pages");
}

std::string PageCountQuestionText(int pages) {
  return "The report has " + PageCountText(pages) + ". Print them?";
}

void PageCountQuestion::NewPage() {
  printer_.NewPage();
  ++pages_;
}

void PageCountQuestion::EndDocument() {
  // pages_ starts at 1 for the first page, so 49 NewPage calls make 50 pages and no question.
  if (pages_ > kPagesWithoutAsking &&
      desktop_.MessageBox(PageCountQuestionText(pages_), toolkit::Buttons::kYesNo) !=
          toolkit::Answer::kYes) {
    declined_ = true;
    printer_.AbandonDocument();
    return;
  }
  printer_.EndDocument();
}

void PageCountQuestion::AbandonDocument() { printer_.AbandonDocument(); }

}  // namespace quenzo::actions
