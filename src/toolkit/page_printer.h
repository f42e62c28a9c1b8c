#pragma once

#include <string_view>

#include "toolkit/canvas.h"

namespace quenzo::toolkit {

// A printer whose pages are canvases: everything drawn goes to the page in
// hand, text printed at the current position moves that position on, and the
// font in use carries over to each new page. What a page is, and where the
// pages go, is for the subclass.
class PagePrinter : public Printer {
 public:
  void Clear() override { Page().Clear(); }
  double InnerWidth() const override { return Page().InnerWidth(); }
  double InnerHeight() const override { return Page().InnerHeight(); }
  void Line(double x1, double y1, double x2, double y2) override { Page().Line(x1, y1, x2, y2); }
  void Line(double x1, double y1, double x2, double y2, Colour colour) override {
    Page().Line(x1, y1, x2, y2, colour);
  }
  void Circle(double centre_x, double centre_y, double radius, Colour colour) override {
    Page().Circle(centre_x, centre_y, radius, colour);
  }
  void Rectangle(double x1, double y1, double x2, double y2) override {
    Page().Rectangle(x1, y1, x2, y2);
  }
  double TextWidth(std::string_view text) const override { return Page().TextWidth(text); }
  double TextHeight(std::string_view text) const override { return Page().TextHeight(text); }
  void Text(double left, double top, std::string_view text) override {
    Page().Text(left, top, text);
  }
  void SetFont(const Font& font) override;

  double CurrentX() const override { return x_; }
  double CurrentY() const override { return y_; }
  void SetCurrentX(double x) override { x_ = x; }
  void SetCurrentY(double y) override { y_ = y; }
  void Print(std::string_view text, bool end_line) override;

 protected:
  // The page drawn on now.
  virtual Canvas& Page() = 0;
  virtual const Canvas& Page() const = 0;
  const Font& FontInUse() const { return font_; }
  // A new page, or a new job, starts printing at its top-left corner.
  void ReturnToTopLeft() { x_ = y_ = 0; }

 private:
  Font font_;
  double x_ = 0;
  double y_ = 0;
};

}  // namespace quenzo::toolkit
