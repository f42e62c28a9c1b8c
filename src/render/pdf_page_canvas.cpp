#include "render/pdf_page_canvas.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "files/windows_1252.h"

namespace quenzo::render {
namespace {

// 1/96 inch: a line is one pixel of the screen wide on every device.
constexpr double kLineWidth = 15;
// The control points of a quarter circle as a cubic Bézier curve.
constexpr double kQuarterCircle = 0.5522847498;

// A line's ends lie in the middle of their twip, as the painter canvas
// puts a line of an odd number of dots.
double Snapped(double twips) { return std::floor(twips) + 0.5; }

// The text in Windows-1252, which the font's codes are; ASCII as it is.
std::string_view InCodePage(std::string_view utf8, std::string& converted) {
  for (const char c : utf8) {
    if (static_cast<unsigned char>(c) >= 0x80) {
      bool unmappable = false;
      converted = files::Utf8ToWindows1252(utf8, &unmappable);
      return converted;
    }
  }
  return utf8;
}

}  // namespace

PdfPageCanvas::PdfPageCanvas(PdfFonts& fonts, double width_twips, double height_twips,
                             std::string start)
    : fonts_(fonts), width_(width_twips), height_(height_twips), content_(std::move(start)) {
  content_ += "0 g 0 G ";
  Number(kLineWidth);
  content_ += " w 2 J 2 j\n";
  SetFont(toolkit::Font{});
}

double PdfPageCanvas::Rounded(double value) { return std::round(value * 100) / 100; }

// To two decimals, without the zeros at the end: a hundredth of a twip is
// far finer than any device.
void PdfPageCanvas::Number(double value) {
  const double hundredths = std::round(value * 100);
  if (!(std::abs(hundredths) < 1e15)) {
    content_ += '0';
    return;
  }
  auto whole = static_cast<long long>(hundredths);
  if (whole < 0) {
    content_ += '-';
    whole = -whole;
  }
  char text[24];
  const auto [end, error] = std::to_chars(text, text + sizeof text, whole / 100);
  content_.append(text, end);
  const int fraction = static_cast<int>(whole % 100);
  if (fraction != 0) {
    content_ += '.';
    content_ += static_cast<char>('0' + fraction / 10);
    if (fraction % 10 != 0) content_ += static_cast<char>('0' + fraction % 10);
  }
}

void PdfPageCanvas::Point(double x, double y) {
  Number(x);
  content_ += ' ';
  Number(y);
  content_ += ' ';
}

void PdfPageCanvas::EndPath() {
  if (!in_path_) return;
  content_ += "S\n";
  in_path_ = false;
}

void PdfPageCanvas::EndText() {
  if (!in_text_) return;
  content_ += "ET\n";
  in_text_ = false;
}

void PdfPageCanvas::InPath(toolkit::Colour colour) {
  EndText();
  if (colour != stroke_colour_) {
    EndPath();
    Point(colour.red / 255.0, colour.green / 255.0);
    Number(colour.blue / 255.0);
    content_ += " RG\n";
    stroke_colour_ = colour;
  }
  in_path_ = true;
}

void PdfPageCanvas::DrawWaitingCircles() {
  if (waiting_circles_.Empty()) return;
  waiting_circles_.Flush([&](const PendingCircles::Circle& circle) {
    InPath(circle.colour);
    const double x = circle.x;
    const double y = circle.y;
    const double r = circle.radius;
    const double k = kQuarterCircle * r;
    Point(x + r, y);
    content_ += "m ";
    Point(x + r, y + k);
    Point(x + k, y + r);
    Point(x, y + r);
    content_ += "c ";
    Point(x - k, y + r);
    Point(x - r, y + k);
    Point(x - r, y);
    content_ += "c ";
    Point(x - r, y - k);
    Point(x - k, y - r);
    Point(x, y - r);
    content_ += "c ";
    Point(x + k, y - r);
    Point(x + r, y - k);
    Point(x + r, y);
    content_ += "c h\n";
  });
}

std::string PdfPageCanvas::Finish() {
  DrawWaitingCircles();
  EndPath();
  EndText();
  return std::move(content_);
}

void PdfPageCanvas::Clear() {
  waiting_circles_.Drop();
  EndPath();
  EndText();
  content_ += "1 g 0 0 ";
  Point(width_, height_);
  content_ += "re f 0 g\n";
}

void PdfPageCanvas::Line(double x1, double y1, double x2, double y2) {
  Line(x1, y1, x2, y2, toolkit::kBlack);
}

void PdfPageCanvas::Line(double x1, double y1, double x2, double y2, toolkit::Colour colour) {
  DrawWaitingCircles();
  InPath(colour);
  Point(Snapped(x1), Snapped(y1));
  content_ += "m ";
  Point(Snapped(x2), Snapped(y2));
  content_ += "l\n";
}

void PdfPageCanvas::Circle(double centre_x, double centre_y, double radius,
                           toolkit::Colour colour) {
  if (!waiting_circles_.Empty() && waiting_circles_.Radius() != radius) DrawWaitingCircles();
  waiting_circles_.Add({.x = centre_x, .y = centre_y, .radius = radius, .colour = colour},
                       centre_x, centre_y);
}

void PdfPageCanvas::Rectangle(double x1, double y1, double x2, double y2) {
  DrawWaitingCircles();
  InPath(toolkit::kBlack);
  const double left = Snapped(std::min(x1, x2));
  const double top = Snapped(std::min(y1, y2));
  Point(left, top);
  Point(Snapped(std::max(x1, x2)) - left, Snapped(std::max(y1, y2)) - top);
  content_ += "re\n";
}

double PdfPageCanvas::TextWidth(std::string_view text) const {
  // A text printed at the current position is measured before it is
  // placed and again after, to move the position on.
  if (size_ != measured_size_ || text != measured_text_) {
    std::string converted;
    measured_width_ = size_->Width(InCodePage(text, converted));
    measured_text_ = text;
    measured_size_ = size_;
  }
  return measured_width_;
}

double PdfPageCanvas::TextHeight(std::string_view) const { return size_->Height(); }

void PdfPageCanvas::Text(double left, double top, std::string_view text) {
  DrawWaitingCircles();
  EndPath();
  std::string converted;
  const std::string_view codes = InCodePage(text, converted);
  if (codes.empty()) return;
  fonts_.Face(face_).Use(codes);
  if (!in_text_) {
    // Each text is placed from the one before it, in the text space turned
    // upright again in the page's downward y.
    content_ += "BT 1 0 0 -1 0 0 Tm\n";
    in_text_ = true;
    line_x_ = line_y_ = 0;
  }
  const std::pair<int, double> font{face_, size_->Points()};
  if (selected_font_ != font) {
    content_ += "/F" + std::to_string(face_ + 1) + ' ';
    // The text space is in twips, like the page: a point is 20 of them.
    Number(size_->Points() * 20);
    content_ += " Tf\n";
    selected_font_ = font;
  }
  const double x = Rounded(left);
  const double y = Rounded(top + size_->Ascent());
  Point(x - line_x_, line_y_ - y);
  content_ += "Td ";
  line_x_ = x;
  line_y_ = y;
  const std::size_t start = content_.size();
  content_ += "[(";
  const double em = size_->Points() * 20 / 1000;
  bool kerned = false;
  for (std::size_t i = 0; i < codes.size(); ++i) {
    const char code = codes[i];
    if (i > 0) {
      const double kerning =
          size_->Kerning(static_cast<unsigned char>(codes[i - 1]), static_cast<unsigned char>(code));
      if (kerning != 0) {
        kerned = true;
        content_ += ')';
        Number(-kerning / em);
        content_ += '(';
      }
    }
    switch (code) {
      case '(': case ')': case '\\': content_ += '\\'; content_ += code; break;
      case '\r': content_ += "\\r"; break;
      case '\n': content_ += "\\n"; break;
      default: content_ += code;
    }
  }
  if (kerned) {
    content_ += ")] TJ\n";
  } else {
    content_.erase(start, 1);
    content_ += ") Tj\n";
  }
  if (font_.underline || font_.strikeout) {
    EndText();
    const double width = size_->Width(codes);
    const double thickness = size_->LineWidth();
    const double baseline = top + size_->Ascent();
    for (const auto& [drawn, offset] : {std::pair{font_.underline, size_->UnderlinePosition()},
                                       std::pair{font_.strikeout, -size_->StrikeOutPosition()}}) {
      if (!drawn) continue;
      Point(left, baseline + offset - thickness / 2);
      Point(width, thickness);
      content_ += "re f\n";
    }
  }
}

void PdfPageCanvas::SetFont(const toolkit::Font& font) {
  font_ = font;
  face_ = fonts_.FaceOf(font);
  size_ = &fonts_.Face(face_).AtSize(font.size);
}

}  // namespace quenzo::render
