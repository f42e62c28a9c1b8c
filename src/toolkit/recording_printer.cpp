#include "toolkit/recording_printer.h"

namespace quenzo::toolkit {

RecordingPrinter::RecordingPrinter(double printable_width, double printable_height,
                                   FixedTextMetrics metrics)
    : width_(printable_width), height_(printable_height), metrics_(metrics) {
  pages_.emplace_back(width_, height_, metrics_);
}

void RecordingPrinter::SetFont(const Font& font) {
  font_ = font;
  Page().SetFont(font);
}

void RecordingPrinter::Print(std::string_view text, bool end_line) {
  Page().Text(x_, y_, text);
  if (end_line) {
    x_ = 0;
    y_ += Page().TextHeight(text);
  } else {
    x_ += Page().TextWidth(text);
  }
}

void RecordingPrinter::NewPage() {
  pages_.emplace_back(width_, height_, metrics_);
  Page().SetFont(font_);
  x_ = 0;
  y_ = 0;
}

}  // namespace quenzo::toolkit
