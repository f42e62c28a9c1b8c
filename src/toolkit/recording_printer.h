#pragma once

#include <vector>

#include "toolkit/canvas.h"
#include "toolkit/recording_canvas.h"

namespace quenzo::toolkit {

// A printer that keeps every page drawn on it, for tests: each page is a
// recording canvas the size of the printable area, measuring text with
// fixed metrics. A new page begins in the font in use, so each page after
// the first opens with that font's command.
class RecordingPrinter : public Printer {
 public:
  RecordingPrinter(double printable_width, double printable_height,
                   FixedTextMetrics metrics = {});

  const std::vector<RecordingCanvas>& Pages() const { return pages_; }
  bool DocumentEnded() const { return document_ended_; }
  bool DocumentAbandoned() const { return document_abandoned_; }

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
  void NewPage() override;
  void EndDocument() override { document_ended_ = true; }
  void AbandonDocument() override { document_abandoned_ = true; }

 private:
  RecordingCanvas& Page() { return pages_.back(); }
  const RecordingCanvas& Page() const { return pages_.back(); }

  double width_;
  double height_;
  FixedTextMetrics metrics_;
  Font font_;
  std::vector<RecordingCanvas> pages_;
  double x_ = 0;
  double y_ = 0;
  bool document_ended_ = false;
  bool document_abandoned_ = false;
};

}  // namespace quenzo::toolkit
