#pragma once

#include <string>

#include "toolkit/canvas.h"

namespace quenzo::output {

// Prints one document on another printer out of parts that each end their
// own job: every page gets "Page N of M" in its bottom margin, and a part
// that ends its job only ends its page; the next page begins when anything
// more is drawn, measured or placed, so that the last part leaves no empty
// page behind. The one job on the other printer ends with Finish().
// Everything else goes through as it is. M is the page count known
// beforehand; the pages are numbered as they come whatever it is.
class NumberedPagesPrinter : public toolkit::Printer {
 public:
  NumberedPagesPrinter(toolkit::Printer& pages, int page_count);

  bool Abandoned() const { return abandoned_; }
  // The job on the other printer ended, its pages sent.
  bool Ended() const { return ended_; }
  // Ends the job on the other printer, unless its end was reached (or
  // tried, and failed) or it was abandoned already.
  void Finish();

  void Clear() override { Open().Clear(); }
  double InnerWidth() const override { return Open().InnerWidth(); }
  double InnerHeight() const override { return Open().InnerHeight(); }
  void Line(double x1, double y1, double x2, double y2) override { Open().Line(x1, y1, x2, y2); }
  void Line(double x1, double y1, double x2, double y2, toolkit::Colour colour) override {
    Open().Line(x1, y1, x2, y2, colour);
  }
  void Circle(double centre_x, double centre_y, double radius, toolkit::Colour colour) override {
    Open().Circle(centre_x, centre_y, radius, colour);
  }
  void Rectangle(double x1, double y1, double x2, double y2) override {
    Open().Rectangle(x1, y1, x2, y2);
  }
  double TextWidth(std::string_view text) const override { return Open().TextWidth(text); }
  double TextHeight(std::string_view text) const override { return Open().TextHeight(text); }
  void Text(double left, double top, std::string_view text) override {
    Open().Text(left, top, text);
  }
  void SetFont(const toolkit::Font& font) override;
  double CurrentX() const override { return Open().CurrentX(); }
  double CurrentY() const override { return Open().CurrentY(); }
  void SetCurrentX(double x) override { Open().SetCurrentX(x); }
  void SetCurrentY(double y) override { Open().SetCurrentY(y); }
  void Print(std::string_view text, bool end_line) override { Open().Print(text, end_line); }
  void NewPage() override;
  // The end of a part: its last page is numbered and done.
  void EndDocument() override;
  void AbandonDocument() override;

 private:
  // The other printer, on a new page when the page before was ended.
  toolkit::Printer& Open() const;
  // "Page N of M", centred on the last line of the page, in a font of its
  // own; the font in use stays.
  void NumberPage();

  toolkit::Printer& pages_;
  int page_count_;
  mutable int page_ = 1;
  mutable bool page_ended_ = false;
  toolkit::Font font_;
  bool finishing_ = false;
  bool ended_ = false;
  bool abandoned_ = false;
};

// "Page 3 of 12".
std::string PageNumberText(int page, int page_count);

}  // namespace quenzo::output
