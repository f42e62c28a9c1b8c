#pragma once

#include <string>
#include <vector>

#include "toolkit/canvas.h"

namespace quenzo::toolkit {

// One drawing operation as a canvas received it.
struct DrawCommand {
  enum class Kind { kClear, kLine, kCircle, kRectangle, kText, kFont };
  Kind kind = Kind::kClear;
  double x1 = 0, y1 = 0, x2 = 0, y2 = 0;  // circle: centre in x1/y1, radius in x2
  Colour colour = kBlack;
  bool default_colour = true;  // a line in the foreground colour
  std::string text;
  Font font;
};

// Measures text for a canvas that has no real font: every character the same
// width and one fixed line height, both scaled by the font size.
struct FixedTextMetrics {
  double character_width = 100;  // twips per character at 8 points
  double line_height = 195;      // twips per line at 8 points
};

// A canvas that keeps what is drawn on it, so a drawing can be checked by
// tests or played back onto another canvas later. Clear drops what was kept.
class RecordingCanvas : public Canvas {
 public:
  RecordingCanvas(double inner_width, double inner_height, FixedTextMetrics metrics = {});

  const std::vector<DrawCommand>& Commands() const { return commands_; }
  // Draws everything recorded onto another canvas, in order.
  void PlayBack(Canvas& target) const;

  void Clear() override;
  double InnerWidth() const override { return width_; }
  double InnerHeight() const override { return height_; }
  void Line(double x1, double y1, double x2, double y2) override;
  void Line(double x1, double y1, double x2, double y2, Colour colour) override;
  void Circle(double centre_x, double centre_y, double radius, Colour colour) override;
  void Rectangle(double x1, double y1, double x2, double y2) override;
  double TextWidth(std::string_view text) const override;
  double TextHeight(std::string_view text) const override;
  void Text(double left, double top, std::string_view text) override;
  void SetFont(const Font& font) override;

 private:
  double Scale() const { return font_.size / 8.0; }

  double width_;
  double height_;
  FixedTextMetrics metrics_;
  Font font_;
  std::vector<DrawCommand> commands_;
};

}  // namespace quenzo::toolkit
