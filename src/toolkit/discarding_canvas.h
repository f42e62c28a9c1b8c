#pragma once

#include "toolkit/canvas.h"

namespace quenzo::toolkit {

// A canvas that keeps nothing of what is drawn on it: for a drawing made
// only to learn how it ends (whether a fault stops it, what it returns)
// before any window shows it. Every text measures 0.
class DiscardingCanvas : public Canvas {
 public:
  DiscardingCanvas(double inner_width, double inner_height)
      : width_(inner_width), height_(inner_height) {}

  void Clear() override {}
  double InnerWidth() const override { return width_; }
  double InnerHeight() const override { return height_; }
  void Line(double, double, double, double) override {}
  void Line(double, double, double, double, Colour) override {}
  void Circle(double, double, double, Colour) override {}
  void Rectangle(double, double, double, double) override {}
  double TextWidth(std::string_view) const override { return 0; }
  double TextHeight(std::string_view) const override { return 0; }
  void Text(double, double, std::string_view) override {}
  void SetFont(const Font&) override {}

 private:
  double width_;
  double height_;
};

}  // namespace quenzo::toolkit
