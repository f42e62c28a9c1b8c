/*
 * Paints a labelled cross-section of a well, with the water table at one of two heights. Positions
 * are fractions of the drawing area, which Drawing turns into pixels, so the picture stretches
 * with the widget while text, arrow heads and gaps stay in pixels. paintEvent redraws everything
 * from the constants and the water table chosen at construction. It works from back to front:
 * ground and fillings, then walls and casing, then water, labels and dimensions, because later
 * strokes cover earlier ones.
 */
#include "ui/panels/well_illustration.h"

#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>

namespace quenzo::ui {
namespace {

// The drawing in fractions of the widget's width (x) and height (y).
constexpr double kGround = 0.10;
// Heights grow downwards, so 0.05 puts the top of the casing above the ground line at 0.10.
constexpr double kCasingTop = 0.05;
// Borehole and casing share the centre 0.49, which leaves a gap of 0.055 on either side for the
// fillings.
constexpr double kBoreholeLeft = 0.40;
constexpr double kBoreholeRight = 0.58;
constexpr double kCasingLeft = 0.455;
constexpr double kCasingRight = 0.525;
// From here to the impervious bottom the heights must keep rising, since one layer's top serves as
// the end of the layer above it.
constexpr double kBentoniteTop = 0.30;
constexpr double kFilterPackTop = 0.42;
constexpr double kScreenTop = 0.50;
constexpr double kWellBottom = 0.82;
constexpr double kFilterPackBottom = 0.86;
constexpr double kImperviousBottom = 0.93;
// Must lie between the top of the screen and the bottom of the well, here 0.50 and 0.82; the
// drained part of the filter pack ends at this height.
constexpr double kWaterInScreen = 0.60;
constexpr double kWaterAboveScreen = 0.22;
// Where the dimension arrows stand, left of the well.
constexpr double kHArrow = 0.08;
constexpr double kLwArrow = 0.18;
constexpr double kLeArrow = 0.28;
// Where the labels of the parts begin, right of the well, and where the
// water table carries its mark, right of them.
constexpr double kLabelColumn = 0.66;
constexpr double kWaterMark = 0.84;

const QColor kGroundColour(150, 110, 60);
const QColor kBentoniteColour(120, 120, 120);
const QColor kFilterPackColour(205, 170, 90);
const QColor kDrainedColour(235, 215, 160);
const QColor kWaterColour(30, 90, 200);
const QColor kCasingColour(40, 40, 40);

class Drawing {
 public:
  // Keeps a reference to the painter, which must outlive this object, but its own copy of the
  // area.
  Drawing(QPainter& painter, const QRectF& area) : painter_(painter), area_(area) {}

  // In an area 400 pixels wide that starts at 4, an x of 0.5 lands on 204.
  QPointF At(double x, double y) const {
    return {area_.left() + x * area_.width(), area_.top() + y * area_.height()};
  }
  QRectF Box(double left, double top, double right, double bottom) const {
    return QRectF(At(left, top), At(right, bottom));
  }
  double TextHeight() const { return painter_.fontMetrics().height(); }

  // Draws with whatever pen the caller has set, whereas the labels and dimensions below set their
  // own and restore the old one.
  void Line(double x1, double y1, double x2, double y2) { painter_.drawLine(At(x1, y1), At(x2, y2)); }

  // A label left-aligned at x, centred on y, with a leader to a point.
  void Label(double x, double y, const QString& text, double to_x, double to_y) {
    const QPointF anchor = At(x, y);
    painter_.save();
    painter_.setPen(QPen(Qt::black, 1));
    painter_.drawLine(QPointF(anchor.x() - 4, anchor.y()), At(to_x, to_y));
    // drawText takes the baseline, not the middle, so the text is moved down by about half its
    // ascent: an ascent of 12 puts the baseline 5 pixels below the anchor.
    painter_.drawText(QPointF(anchor.x(), anchor.y() + painter_.fontMetrics().ascent() / 2.0 - 1),
                      text);
    painter_.restore();
  }

  // A vertical dimension with arrow heads at both ends and its name beside it.
  void VerticalDimension(double x, double top, double bottom, const QString& name) {
    painter_.save();
    painter_.setPen(QPen(Qt::black, 1));
    const QPointF upper = At(x, top);
    const QPointF lower = At(x, bottom);
    painter_.drawLine(upper, lower);
    ArrowHead(upper, -1);
    ArrowHead(lower, 1);
    const QPointF middle = (upper + lower) / 2;
    // The name starts 3 pixels right of the line; the 40 pixels of width are meant for names as
    // short as "Lw".
    const QRectF text_box(middle.x() + 3, middle.y() - TextHeight() / 2, 40, TextHeight());
    painter_.drawText(text_box, Qt::AlignLeft | Qt::AlignVCenter, name);
    painter_.restore();
  }

  // A horizontal dimension across [left, right] at y, its name above it.
  void HorizontalDimension(double left, double right, double y, const QString& name,
                           bool name_below) {
    painter_.save();
    painter_.setPen(QPen(Qt::black, 1));
    const QPointF start = At(left, y);
    const QPointF end = At(right, y);
    painter_.drawLine(start, end);
    painter_.drawLine(start + QPointF(0, -4), start + QPointF(0, 4));
    painter_.drawLine(end + QPointF(0, -4), end + QPointF(0, 4));
    const double height = TextHeight();
    // With a text height of 15, a name above fills the pixels from 17 to 2 above the line; a name
    // below starts 2 under it.
    const QRectF text_box(start.x(), name_below ? start.y() + 2 : start.y() - height - 2,
                          end.x() - start.x(), height);
    painter_.drawText(text_box, Qt::AlignCenter, name);
    painter_.restore();
  }

  // The water table: a blue line across the ground and the well, with the
  // usual inverted triangle on it and its name beside the triangle.
  void WaterTable(double y, const QString& name) {
    painter_.save();
    painter_.setPen(QPen(kWaterColour, 2));
    Line(0.34, y, 0.97, y);
    const QPointF tip = At(kWaterMark, y);
    // Follows the font but never drops below 6 pixels: a text height of 15 gives 9. The tip rests
    // on the water line and the flat side lies above it.
    const double size = std::max(6.0, TextHeight() * 0.6);
    const QPolygonF triangle({tip, tip + QPointF(-size, -size), tip + QPointF(size, -size)});
    painter_.setBrush(Qt::NoBrush);
    painter_.drawPolygon(triangle);
    painter_.setPen(kWaterColour);
    painter_.drawText(QPointF(tip.x() + size + 4, tip.y() - 4), name);
    painter_.restore();
  }

  // The slots of the screen: short strokes across both walls.
  void ScreenSlots(double left, double right, double top, double bottom) {
    painter_.save();
    painter_.setPen(QPen(kCasingColour, 2));
    // Each stroke is a fifth of the casing's width and centred on its wall, so it sticks out
    // equally on both sides.
    const double wall = (right - left) / 5;
    // The spacing is chosen in pixels and then turned into a fraction of the height. A text height
    // of 16 in an area 400 high gives 8 pixels, or 0.02, and so 16 slots down a screen of 0.32.
    const double step = std::max(6.0, TextHeight() / 2) / area_.height();
    for (double y = top + step / 2; y < bottom; y += step) {
      Line(left - wall / 2, y, left + wall / 2, y);
      Line(right - wall / 2, y, right + wall / 2, y);
    }
    painter_.restore();
  }

 private:
  // A direction of 1 points the head down and -1 points it up; the two arms run back from the tip
  // against that direction.
  void ArrowHead(const QPointF& tip, int direction) {
    const double size = 5;
    painter_.drawLine(tip, tip + QPointF(-size / 1.5, -direction * size));
    painter_.drawLine(tip, tip + QPointF(size / 1.5, -direction * size));
  }

  QPainter& painter_;
  QRectF area_;
};

// Pattern brushes leave their gaps unpainted, so white goes on first; otherwise a filling painted
// earlier would show through.
void FillHatched(QPainter& painter, const QRectF& box, const QColor& colour, Qt::BrushStyle style) {
  painter.fillRect(box, Qt::white);
  painter.fillRect(box, QBrush(colour, style));
}

}  // namespace

WellIllustration::WellIllustration(WaterTable water_table, QWidget* parent)
    : QWidget(parent), water_table_(water_table) {
  // Tells Qt not to clear the background, which obliges paintEvent to cover the whole widget; its
  // first white fill does so.
  setAttribute(Qt::WA_OpaquePaintEvent);
}

void WellIllustration::paintEvent(QPaintEvent* /*event*/) {
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.fillRect(rect(), Qt::white);
  // Room for the dimension names above and below.
  const double margin = painter.fontMetrics().height() + 4;
  Drawing drawing(painter, QRectF(rect()).adjusted(4, margin, -4, -margin));
  const bool in_screen = water_table_ == WaterTable::kInScreen;
  const double water = in_screen ? kWaterInScreen : kWaterAboveScreen;

  // The ground around the borehole, and the impervious bottom below it.
  FillHatched(painter, drawing.Box(0.02, kImperviousBottom, 0.98, 1.0), kGroundColour,
              Qt::BDiagPattern);
  painter.setPen(QPen(kGroundColour, 2));
  drawing.Line(0.02, kGround, 0.98, kGround);
  drawing.Line(0.02, kImperviousBottom, 0.98, kImperviousBottom);

  // The borehole's annulus: backfill, the bentonite seal, the filter pack
  // (drained above the water table when that lies in the screen).
  for (const auto& [left, right] : {std::pair{kBoreholeLeft, kCasingLeft},
                                   std::pair{kCasingRight, kBoreholeRight}}) {
    // Runs once for the gap left of the casing and once for the gap right of it. Above the
    // bentonite the gap stays white.
    FillHatched(painter, drawing.Box(left, kBentoniteTop, right, kFilterPackTop),
                kBentoniteColour, Qt::DiagCrossPattern);
    FillHatched(painter, drawing.Box(left, kFilterPackTop, right, kFilterPackBottom),
                kFilterPackColour, Qt::Dense5Pattern);
    // Painted over the upper part of the filter pack, from 0.42 down to the water at 0.60, so it
    // has to follow the pack.
    if (in_screen) {
      FillHatched(painter, drawing.Box(left, kFilterPackTop, right, water), kDrainedColour,
                  Qt::Dense6Pattern);
    }
  }
  // Below the well's bottom the pack spans the full borehole and joins its two sides.
  FillHatched(painter, drawing.Box(kBoreholeLeft, kWellBottom, kBoreholeRight, kFilterPackBottom),
              kFilterPackColour, Qt::Dense5Pattern);

  // The borehole's walls.
  painter.setPen(QPen(Qt::black, 1, Qt::DashLine));
  drawing.Line(kBoreholeLeft, kGround, kBoreholeLeft, kFilterPackBottom);
  drawing.Line(kBoreholeRight, kGround, kBoreholeRight, kFilterPackBottom);
  drawing.Line(kBoreholeLeft, kFilterPackBottom, kBoreholeRight, kFilterPackBottom);

  // The casing down to the screen, the slotted screen, the well's bottom.
  painter.setPen(QPen(kCasingColour, 2));
  drawing.Line(kCasingLeft, kCasingTop, kCasingLeft, kScreenTop);
  drawing.Line(kCasingRight, kCasingTop, kCasingRight, kScreenTop);
  drawing.Line(kCasingLeft, kWellBottom, kCasingRight, kWellBottom);
  // A thinner pen sets the screen's walls apart from the solid casing above.
  painter.setPen(QPen(kCasingColour, 1));
  drawing.Line(kCasingLeft, kScreenTop, kCasingLeft, kWellBottom);
  drawing.Line(kCasingRight, kScreenTop, kCasingRight, kWellBottom);
  drawing.ScreenSlots(kCasingLeft, kCasingRight, kScreenTop, kWellBottom);

  drawing.WaterTable(water, QStringLiteral("water table"));

  painter.setPen(Qt::black);
  drawing.Label(kLabelColumn, kGround - 0.035, QStringLiteral("ground surface"), 0.62, kGround);
  drawing.Label(kLabelColumn, 0.16, QStringLiteral("well casing"), kCasingRight, 0.18);
  drawing.Label(kLabelColumn, 0.25, QStringLiteral("borehole"), kBoreholeRight, 0.26);
  drawing.Label(kLabelColumn, 0.35, QStringLiteral("bentonite"), kBoreholeRight - 0.02, 0.36);
  drawing.Label(kLabelColumn, 0.46, QStringLiteral("filter pack"), kBoreholeRight - 0.02, 0.46);
  drawing.Label(kLabelColumn, 0.72, QStringLiteral("well screen"), kCasingRight, 0.72);
  drawing.Label(kLabelColumn, 0.965, QStringLiteral("impervious bottom"), 0.62, kImperviousBottom);
  // Here the label sits at 0.515 and its leader ends at 0.51, halfway between the top of the pack
  // and the water.
  if (in_screen) {
    drawing.Label(kLabelColumn, water - 0.085, QStringLiteral("drained filter pack porosity"),
                  kBoreholeRight - 0.02, (kFilterPackTop + water) / 2);
  } else {
    drawing.Label(kLabelColumn, 0.56, QStringLiteral("drained filter pack porosity = 0"),
                  kBoreholeRight - 0.02, 0.58);
  }

  // H reaches down to the impervious bottom, 0.33 with the water in the screen, while Lw stops at
  // the well's bottom, 0.22.
  drawing.VerticalDimension(kHArrow, water, kImperviousBottom, QStringLiteral("H"));
  drawing.VerticalDimension(kLwArrow, water, kWellBottom, QStringLiteral("Lw"));
  // With the water in the screen, Le starts at the water and equals Lw. With the water above, it
  // starts at the screen's top and measures 0.32 against 0.60 for Lw.
  drawing.VerticalDimension(kLeArrow, in_screen ? water : kScreenTop, kWellBottom,
                            QStringLiteral("Le"));
  painter.setPen(QPen(Qt::black, 1, Qt::DotLine));
  // Dotted guides carry the ends of the arrows across to the casing; the screen's top needs one
  // only when Le starts there.
  drawing.Line(kHArrow - 0.02, water, kCasingLeft, water);
  if (!in_screen) drawing.Line(kLeArrow - 0.02, kScreenTop, kCasingLeft, kScreenTop);
  drawing.Line(kHArrow - 0.02, kWellBottom, kCasingLeft, kWellBottom);
  // Stands just above the casing, so its name reaches up towards the margin kept free for it.
  drawing.HorizontalDimension(kCasingLeft, kCasingRight, kCasingTop - 0.01, QStringLiteral("dc"),
                              false);
  // Lies at 0.88, between the bottom of the pack and the impervious bottom, with its name below
  // the line.
  drawing.HorizontalDimension(kBoreholeLeft, kBoreholeRight, kFilterPackBottom + 0.02,
                              QStringLiteral("dw"), true);
}

}  // namespace quenzo::ui
