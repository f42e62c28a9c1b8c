#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "render/pdf_fonts.h"
#include "render/pending_circles.h"
#include "toolkit/canvas.h"

namespace quenzo::render {

// One page of a PDF file as a canvas: what is drawn becomes the page's
// content stream, in twips from the printable area's top-left corner, and
// looks as the painter canvas draws it on a 1440-dpi device: lines 1/96
// inch wide along the middle of their twip, black unless a colour is given,
// with squared ends; text in black placed by its top-left corner and
// measured as Qt measures it; circles held back and drawn at most one per
// twip and colour. Consecutive lines are stroked as one path and
// consecutive texts share one text object, so that a page of a long table
// stays small.
class PdfPageCanvas : public toolkit::Canvas {
 public:
  // The content begins with `start`.
  PdfPageCanvas(PdfFonts& fonts, double width_twips, double height_twips, std::string start);

  // The content stream of the page; the canvas is done with.
  std::string Finish();

  void Clear() override;
  double InnerWidth() const override { return width_; }
  double InnerHeight() const override { return height_; }
  void Line(double x1, double y1, double x2, double y2) override;
  void Line(double x1, double y1, double x2, double y2, toolkit::Colour colour) override;
  void Circle(double centre_x, double centre_y, double radius, toolkit::Colour colour) override;
  void Rectangle(double x1, double y1, double x2, double y2) override;
  double TextWidth(std::string_view text) const override;
  double TextHeight(std::string_view text) const override;
  void Text(double left, double top, std::string_view text) override;
  void SetFont(const toolkit::Font& font) override;

 private:
  // Starts or continues the path of strokes in the colour.
  void InPath(toolkit::Colour colour);
  void EndPath();
  void EndText();
  void DrawWaitingCircles();
  static double Rounded(double value);
  void Number(double value);
  void Point(double x, double y);

  PdfFonts& fonts_;
  double width_;
  double height_;
  std::string content_;
  toolkit::Font font_;
  int face_ = 0;
  const PdfFontSize* size_ = nullptr;
  std::optional<std::pair<int, double>> selected_font_;  // face and size in the content
  toolkit::Colour stroke_colour_ = toolkit::kBlack;
  bool in_path_ = false;
  bool in_text_ = false;
  double line_x_ = 0;  // where the text before was placed
  double line_y_ = 0;
  PendingCircles waiting_circles_;
  // The text measured last.
  mutable std::string measured_text_;
  mutable const PdfFontSize* measured_size_ = nullptr;
  mutable double measured_width_ = 0;
};

}  // namespace quenzo::render
