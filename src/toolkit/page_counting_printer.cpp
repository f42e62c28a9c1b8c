/*
 * Counting needs no font carried over: the page measures on one printer throughout.
 */
#include "toolkit/page_counting_printer.h"

namespace quenzo::toolkit {

void PageCountingPrinter::NewPage() {
  ++pages_;
  ReturnToTopLeft();
}

}  // namespace quenzo::toolkit
