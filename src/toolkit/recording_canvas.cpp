/*
 * Turns each drawing call into one entry of a list, which PlayBack walks from the front, making
 * the matching call on another canvas. Measuring adds no entry: it works from the fixed metrics
 * and the size of the font set last. A font change is therefore both kept for measuring and
 * recorded for playing back.
 */
#include "toolkit/recording_canvas.h"

namespace quenzo::toolkit {

RecordingCanvas::RecordingCanvas(double inner_width, double inner_height, FixedTextMetrics metrics)
    : width_(inner_width), height_(inner_height), metrics_(metrics) {}

// The clear itself becomes the first entry, so that playing back wipes what the target already
// shows.
void RecordingCanvas::Clear() {
  commands_.clear();
  commands_.push_back({.kind = DrawCommand::Kind::kClear});
}

void RecordingCanvas::Line(double x1, double y1, double x2, double y2) {
  commands_.push_back({.kind = DrawCommand::Kind::kLine, .x1 = x1, .y1 = y1, .x2 = x2, .y2 = y2});
}

// The flag, not the colour's value, tells PlayBack which overload to call, so a line given kBlack
// is still played back with its colour.
void RecordingCanvas::Line(double x1, double y1, double x2, double y2, Colour colour) {
  commands_.push_back({.kind = DrawCommand::Kind::kLine,
                       .x1 = x1, .y1 = y1, .x2 = x2, .y2 = y2,
                       .colour = colour, .default_colour = false});
}

void RecordingCanvas::Circle(double centre_x, double centre_y, double radius, Colour colour) {
  commands_.push_back({.kind = DrawCommand::Kind::kCircle,
                       .x1 = centre_x, .y1 = centre_y, .x2 = radius,
                       .colour = colour, .default_colour = false});
}

void RecordingCanvas::Rectangle(double x1, double y1, double x2, double y2) {
  commands_.push_back(
      {.kind = DrawCommand::Kind::kRectangle, .x1 = x1, .y1 = y1, .x2 = x2, .y2 = y2});
}

// With the default metrics, five bytes of text at 12 points are 5 * 100 * 1.5 = 750 twips wide.
double RecordingCanvas::TextWidth(std::string_view text) const {
  return static_cast<double>(text.size()) * metrics_.character_width * Scale();
}

// The text does not matter: even an empty one is a full line high, 390 twips at 16 points by
// default.
double RecordingCanvas::TextHeight(std::string_view) const {
  return metrics_.line_height * Scale();
}

void RecordingCanvas::Text(double left, double top, std::string_view text) {
  commands_.push_back(
      {.kind = DrawCommand::Kind::kText, .x1 = left, .y1 = top, .text = std::string(text)});
}

void RecordingCanvas::SetFont(const Font& font) {
  font_ = font;
  commands_.push_back({.kind = DrawCommand::Kind::kFont, .font = font});
}

// The target must be another canvas, as drawing on this one would add to the list while it is
// walked.
void RecordingCanvas::PlayBack(Canvas& target) const {
  for (const DrawCommand& command : commands_) {
    switch (command.kind) {
      case DrawCommand::Kind::kClear:
        target.Clear();
        break;
      case DrawCommand::Kind::kLine:
        if (command.default_colour) {
          target.Line(command.x1, command.y1, command.x2, command.y2);
        } else {
          target.Line(command.x1, command.y1, command.x2, command.y2, command.colour);
        }
        break;
      case DrawCommand::Kind::kCircle:
        target.Circle(command.x1, command.y1, command.x2, command.colour);
        break;
      case DrawCommand::Kind::kRectangle:
        target.Rectangle(command.x1, command.y1, command.x2, command.y2);
        break;
      case DrawCommand::Kind::kText:
        target.Text(command.x1, command.y1, command.text);
        break;
      case DrawCommand::Kind::kFont:
        target.SetFont(command.font);
        break;
    }
  }
}

}  // namespace quenzo::toolkit
