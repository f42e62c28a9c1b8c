#pragma once

#include <QPagedPaintDevice>
#include <QPainter>

#include <optional>

#include "render/painter_canvas.h"
#include "toolkit/canvas.h"

namespace quenzo::render {

// A printer over a paged Qt device: the positions are twips from the
// printable area's top-left, text is placed at the current position, and a
// job begins with the first thing drawn or measured, so that a printer
// missing or refusing the job is reported by the first step of a print.
// What the device is, and where its pages go, is for the subclass.
class PainterPrinter : public toolkit::Printer {
 public:
  PainterPrinter() = default;
  ~PainterPrinter() override;
  PainterPrinter(const PainterPrinter&) = delete;
  PainterPrinter& operator=(const PainterPrinter&) = delete;

  void Clear() override { Page().Clear(); }
  double InnerWidth() const override { return Page().InnerWidth(); }
  double InnerHeight() const override { return Page().InnerHeight(); }
  void Line(double x1, double y1, double x2, double y2) override { Page().Line(x1, y1, x2, y2); }
  void Line(double x1, double y1, double x2, double y2, toolkit::Colour colour) override {
    Page().Line(x1, y1, x2, y2, colour);
  }
  void Circle(double centre_x, double centre_y, double radius, toolkit::Colour colour) override {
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
  void SetFont(const toolkit::Font& font) override;

  double CurrentX() const override { return x_; }
  double CurrentY() const override { return y_; }
  void SetCurrentX(double x) override { x_ = x; }
  void SetCurrentY(double y) override { y_ = y; }
  void Print(std::string_view text, bool end_line) override;
  void NewPage() override;
  void EndDocument() override;
  void AbandonDocument() override;

 protected:
  // The device of a new job. Raises the printer fault when there is none.
  virtual QPagedPaintDevice& StartJob() = 0;
  // Called while the job's painter is still active, when the job is dropped.
  virtual void AbortJob() {}
  // After the painter has ended the job: sent is true when its pages are
  // complete and should go out, false when they are to be dropped. May
  // raise a fault where the pages cannot be sent.
  virtual void FinishJob(bool sent) = 0;

 private:
  PainterCanvas& Page() const;
  void StartPage();
  void EndJob(bool sent);

  mutable QPainter painter_;
  mutable std::optional<PainterCanvas> canvas_;
  toolkit::Font font_;
  double x_ = 0;
  double y_ = 0;
};

}  // namespace quenzo::render
