#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace quenzo::toolkit {

struct Colour {
  std::uint8_t red = 0;
  std::uint8_t green = 0;
  std::uint8_t blue = 0;
  friend bool operator==(const Colour&, const Colour&) = default;
};

inline constexpr Colour kBlack{0, 0, 0};
inline constexpr Colour kRed{255, 0, 0};
inline constexpr Colour kBlue{0, 0, 255};

struct Font {
  std::string name = "Arial";
  double size = 8;  // points
  bool bold = false;
  bool italic = false;
  bool underline = false;
  bool strikeout = false;
  friend bool operator==(const Font&, const Font&) = default;
};

// The centre and colour of one circle of many.
struct PlacedCircle {
  double x = 0;
  double y = 0;
  Colour colour;
};

// A drawing surface. Every position and size is in twips (1/1440 inch),
// origin at the top left of the inner area, y downwards; texts are placed by
// their top-left corner.
class Canvas {
 public:
  virtual ~Canvas() = default;

  virtual void Clear() = 0;
  virtual double InnerWidth() const = 0;
  virtual double InnerHeight() const = 0;
  // A line in the foreground colour.
  virtual void Line(double x1, double y1, double x2, double y2) = 0;
  virtual void Line(double x1, double y1, double x2, double y2, Colour colour) = 0;
  // An unfilled circle.
  virtual void Circle(double centre_x, double centre_y, double radius, Colour colour) = 0;
  // Unfilled circles of one radius: circle(i) for i from 0 to count - 1, in
  // that order, each that it gives; an exception of circle(i) ends the
  // drawing there. By default one Circle after another; a surface that
  // shows fewer circles than it is given may find them on several threads
  // at once, so circle(i) must only read.
  virtual void Circles(std::size_t count, double radius,
                       const std::function<std::optional<PlacedCircle>(std::size_t)>& circle) {
    for (std::size_t i = 0; i < count; ++i) {
      if (const std::optional<PlacedCircle> placed = circle(i)) {
        Circle(placed->x, placed->y, radius, placed->colour);
      }
    }
  }
  // An unfilled rectangle between two corners, in the foreground colour.
  virtual void Rectangle(double x1, double y1, double x2, double y2) = 0;
  virtual double TextWidth(std::string_view text) const = 0;
  virtual double TextHeight(std::string_view text) const = 0;
  virtual void Text(double left, double top, std::string_view text) = 0;
  virtual void SetFont(const Font& font) = 0;
};

// A printed page: a canvas with a current position that text advances, and
// pages.
class Printer : public Canvas {
 public:
  virtual double CurrentX() const = 0;
  virtual double CurrentY() const = 0;
  virtual void SetCurrentX(double x) = 0;
  virtual void SetCurrentY(double y) = 0;
  // Prints at the current position; with end_line the position moves to the
  // start of the next line, otherwise to the end of the text.
  virtual void Print(std::string_view text, bool end_line) = 0;
  virtual void NewPage() = 0;
  // Sends the pages drawn to the printer and ends the job; the next drawing
  // begins a new one.
  virtual void EndDocument() = 0;
  // Drops the job after the printer failed in it: nothing of it is sent.
  virtual void AbandonDocument() = 0;
};

}  // namespace quenzo::toolkit
