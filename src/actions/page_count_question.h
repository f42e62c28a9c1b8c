#pragma once

#include <string>
#include <string_view>

#include "toolkit/canvas.h"
#include "toolkit/desktop.h"

namespace quenzo::actions {

// The most pages a print sends to the printer without asking first.
inline constexpr int kPagesWithoutAsking = 50;

// Stands between a print and the printer it goes to: everything passes
// through, and the pages are counted. When the document ends with more than
// kPagesWithoutAsking pages it asks "The report has 19,610 pages. Print
// them?" (Yes and No) before any page is sent; No drops the job, so that
// nothing reaches the printer.
class PageCountQuestion : public toolkit::Printer {
 public:
  PageCountQuestion(toolkit::Printer& printer, toolkit::Desktop& desktop)
      : printer_(printer), desktop_(desktop) {}

  // The user answered No.
  bool Declined() const { return declined_; }

  void Clear() override { printer_.Clear(); }
  double InnerWidth() const override { return printer_.InnerWidth(); }
  double InnerHeight() const override { return printer_.InnerHeight(); }
  void Line(double x1, double y1, double x2, double y2) override { printer_.Line(x1, y1, x2, y2); }
  void Line(double x1, double y1, double x2, double y2, toolkit::Colour colour) override {
    printer_.Line(x1, y1, x2, y2, colour);
  }
  void Circle(double centre_x, double centre_y, double radius, toolkit::Colour colour) override {
    printer_.Circle(centre_x, centre_y, radius, colour);
  }
  void Rectangle(double x1, double y1, double x2, double y2) override {
    printer_.Rectangle(x1, y1, x2, y2);
  }
  double TextWidth(std::string_view text) const override { return printer_.TextWidth(text); }
  double TextHeight(std::string_view text) const override { return printer_.TextHeight(text); }
  void Text(double left, double top, std::string_view text) override {
    printer_.Text(left, top, text);
  }
  void SetFont(const toolkit::Font& font) override { printer_.SetFont(font); }
  double CurrentX() const override { return printer_.CurrentX(); }
  double CurrentY() const override { return printer_.CurrentY(); }
  void SetCurrentX(double x) override { printer_.SetCurrentX(x); }
  void SetCurrentY(double y) override { printer_.SetCurrentY(y); }
  void Print(std::string_view text, bool end_line) override { printer_.Print(text, end_line); }
  void NewPage() override;
  void EndDocument() override;
  void AbandonDocument() override;

 private:
  toolkit::Printer& printer_;
  toolkit::Desktop& desktop_;
  int pages_ = 1;
  bool declined_ = false;
};

// "19,610 pages", "1 page": the count with a comma between each group of
// three digits.
std::string PageCountText(int pages);

// "The report has 19,610 pages. Print them?"
std::string PageCountQuestionText(int pages);

}  // namespace quenzo::actions
