#pragma once

#include "toolkit/canvas.h"
#include "toolkit/page_printer.h"

namespace quenzo::toolkit {

// A printer that only counts the pages a print would take on another one:
// it measures every text on that printer, in its fonts and on its page
// size, and draws nothing, so that a print laid out here breaks its pages
// exactly where it will on the other. The other printer's job is started
// by the first measure, as a print on it would start it, and its font is
// left as the last one set here.
class PageCountingPrinter : public PagePrinter {
 public:
  explicit PageCountingPrinter(Printer& measured_on) : page_(measured_on) {}

  // The pages begun, the one in hand included.
  int PageCount() const { return pages_; }
  bool Abandoned() const { return abandoned_; }

  void NewPage() override;
  void EndDocument() override {}
  void AbandonDocument() override { abandoned_ = true; }

 protected:
  Canvas& Page() override { return page_; }
  const Canvas& Page() const override { return page_; }

 private:
  class MeasuringPage : public Canvas {
   public:
    explicit MeasuringPage(Printer& measured_on) : measured_on_(measured_on) {}
    void Clear() override {}
    double InnerWidth() const override { return measured_on_.InnerWidth(); }
    double InnerHeight() const override { return measured_on_.InnerHeight(); }
    void Line(double, double, double, double) override {}
    void Line(double, double, double, double, Colour) override {}
    void Circle(double, double, double, Colour) override {}
    void Rectangle(double, double, double, double) override {}
    double TextWidth(std::string_view text) const override {
      return measured_on_.TextWidth(text);
    }
    double TextHeight(std::string_view text) const override {
      return measured_on_.TextHeight(text);
    }
    void Text(double, double, std::string_view) override {}
    void SetFont(const Font& font) override { measured_on_.SetFont(font); }

   private:
    Printer& measured_on_;
  };

  MeasuringPage page_;
  int pages_ = 1;
  bool abandoned_ = false;
};

}  // namespace quenzo::toolkit
