/*
 * Pages are only ever added, one at construction, so there is always a last page to draw on.
 */
#include "toolkit/recording_printer.h"

namespace quenzo::toolkit {

RecordingPrinter::RecordingPrinter(double printable_width, double printable_height,
                                   FixedTextMetrics metrics)
    : width_(printable_width), height_(printable_height), metrics_(metrics) {
  pages_.emplace_back(width_, height_, metrics_);
}

void RecordingPrinter::NewPage() {
  pages_.emplace_back(width_, height_, metrics_);
  // Needs the new page in place, as Page() is the last one.
  Page().SetFont(FontInUse());
  ReturnToTopLeft();
}

}  // namespace quenzo::toolkit
