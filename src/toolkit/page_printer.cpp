/*
 * Text is drawn before the position moves, and its size is taken from the page in the font in use.
 */
#include "toolkit/page_printer.h"

namespace quenzo::toolkit {

void PagePrinter::SetFont(const Font& font) {
  font_ = font;
  Page().SetFont(font);
}

void PagePrinter::Print(std::string_view text, bool end_line) {
  Canvas& page = Page();
  page.Text(x_, y_, text);
  if (end_line) {
    x_ = 0;
    y_ += page.TextHeight(text);
  } else {
    x_ += page.TextWidth(text);
  }
}

}  // namespace quenzo::toolkit
