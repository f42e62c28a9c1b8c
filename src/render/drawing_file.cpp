/*
 * Renders a drawing completely in memory as PNG, SVG or PDF, and only then hands the bytes to the
 * atomic writer, so a fault in the drawing or the encoding comes before the target file is
 * touched. WriteDrawingFile settles the format and checks the size first, then makes sure Qt's
 * application exists. The encoder for the format sets up a paint device and gives it to Paint,
 * which runs the caller's function on a canvas while the painter is active.
 */
#include "render/drawing_file.h"

#include <QBuffer>
#include <QByteArray>
#include <QImage>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QSvgGenerator>

#include <algorithm>
#include <cmath>
#include <string_view>

#include "files/atomic_file.h"
#include "model/fault.h"
#include "model/plain_text.h"
#include "render/gui_application.h"
#include "render/painter_canvas.h"

namespace quenzo::render {
namespace {

constexpr double kImageDotsPerInch = 96;
// QPdfWriter's own resolution; the page size is exact whatever it is.
constexpr double kPdfDotsPerInch = 1200;

// Qt's painting limit for one side of an image.
constexpr double kMaxPixels = 32767;

// There are 1440 twips to the inch, so 7200 twips give 7200 × 96 / 1440 = 480 pixels. A tiny size
// such as 5 twips would round to 0, which makes a null image, hence the minimum of 1.
int Pixels(double twips) {
  return static_cast<int>(std::max(1.0, std::round(twips * kImageDotsPerInch / 1440.0)));
}

[[noreturn]] void CannotEncode(const std::string& path) {
  throw model::Fault(model::FaultCode::kPathFileAccess, path);
}

// Paints with a canvas on a device, ending the painter whatever happens so
// the device is complete (or the failure is raised).
void Paint(QPaintDevice& device, const std::string& path, double width_twips, double height_twips,
           double dots_per_inch, const std::function<void(toolkit::Canvas&)>& draw) {
  QPainter painter;
  if (!painter.begin(&device)) CannotEncode(path);
  try {
    // The canvas must end inside this block: its destructor draws the circles still waiting, which
    // needs the painter active. That holds for a fault as well, as unwinding destroys the canvas
    // before the handler ends the painter.
    PainterCanvas canvas(painter, width_twips, height_twips, dots_per_inch);
    canvas.Clear();
    draw(canvas);
  } catch (...) {
    painter.end();
    throw;
  }
  if (!painter.end()) CannotEncode(path);
}

QByteArray Png(const std::string& path, double width_twips, double height_twips,
               const std::function<void(toolkit::Canvas&)>& draw) {
  QImage image(Pixels(width_twips), Pixels(height_twips), QImage::Format_RGB32);
  if (image.isNull()) CannotEncode(path);
  // QImage keeps its resolution in whole dots per metre: 96 / 0.0254 = 3779.5, stored as 3780.
  const int dots_per_metre = static_cast<int>(std::lround(kImageDotsPerInch / 0.0254));
  image.setDotsPerMeterX(dots_per_metre);
  image.setDotsPerMeterY(dots_per_metre);
  // A new QImage has uninitialised pixels, and the canvas clears only the unrounded size: a width
  // of 100 twips is 6.67 pixels in an image 7 wide, so the last column needs this fill.
  image.fill(Qt::white);
  Paint(image, path, width_twips, height_twips, kImageDotsPerInch, draw);
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  if (!image.save(&buffer, "PNG")) CannotEncode(path);
  return bytes;
}

QByteArray Svg(const std::string& path, double width_twips, double height_twips,
               const std::function<void(toolkit::Canvas&)>& draw) {
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  QSvgGenerator generator;
  generator.setOutputDevice(&buffer);
  generator.setTitle(QStringLiteral("Quenzo"));
  generator.setDescription(QString());
  // Must equal the resolution given to Paint, or text sized in points would not fit the lines
  // placed in twips.
  generator.setResolution(static_cast<int>(kImageDotsPerInch));
  const QSize size(Pixels(width_twips), Pixels(height_twips));
  generator.setSize(size);
  // With the view box equal to the size, one unit of the drawing is one pixel at 96 dpi.
  generator.setViewBox(QRect(QPoint(0, 0), size));
  Paint(generator, path, width_twips, height_twips, kImageDotsPerInch, draw);
  return bytes;
}

QByteArray Pdf(const std::string& path, double width_twips, double height_twips,
               const std::function<void(toolkit::Canvas&)>& draw) {
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  {
    QPdfWriter writer(&buffer);
    writer.setResolution(static_cast<int>(kPdfDotsPerInch));
    // ExactMatch keeps the requested size instead of taking a standard page close to it. Together
    // with the zero margins it puts the canvas origin at the corner of the page.
    writer.setPageSize(QPageSize(QSizeF(width_twips / 1440.0, height_twips / 1440.0),
                                 QPageSize::Inch, QString(), QPageSize::ExactMatch));
    writer.setPageMargins(QMarginsF(0, 0, 0, 0));
    writer.setCreator(QStringLiteral("Quenzo"));
    Paint(writer, path, width_twips, height_twips, kPdfDotsPerInch, draw);
  }
  if (bytes.isEmpty()) CannotEncode(path);
  return bytes;
}

bool EndsWith(std::string_view text, std::string_view end) {
  // The length test comes first because the subtraction is unsigned and would wrap for a text
  // shorter than the ending.
  return text.size() >= end.size() &&
         model::EqualsIgnoringCase(text.substr(text.size() - end.size()), end);
}

}  // namespace

DrawingFormat DrawingFormatFor(const std::string& path) {
  // Only the last path component counts, so plots.png/result has no known extension. Without a
  // slash, npos + 1 wraps to 0 and the whole path is the name.
  const std::string_view name = std::string_view(path).substr(path.find_last_of('/') + 1);
  if (EndsWith(name, ".png")) return DrawingFormat::kPng;
  if (EndsWith(name, ".svg")) return DrawingFormat::kSvg;
  if (EndsWith(name, ".pdf")) return DrawingFormat::kPdf;
  throw model::Fault(model::FaultCode::kBadFileName, path);
}

void WriteDrawingFile(const std::string& path, double width_twips, double height_twips,
                      const std::function<void(toolkit::Canvas&)>& draw) {
  const DrawingFormat format = DrawingFormatFor(path);
  // The limit is applied to every format at 96 dpi: 32767 pixels are 491505 twips. NaN fails the
  // first comparison and infinity the second, so Pixels converts only values that fit an int.
  auto drawable = [](double twips) {
    return twips > 0 && twips * kImageDotsPerInch / 1440.0 <= kMaxPixels;
  };
  if (!drawable(width_twips) || !drawable(height_twips)) {
    throw model::Fault(model::FaultCode::kInvalidArgument, path);
  }
  EnsureGuiApplication();
  QByteArray bytes;
  switch (format) {
    case DrawingFormat::kPng:
      bytes = Png(path, width_twips, height_twips, draw);
      break;
    case DrawingFormat::kSvg:
      bytes = Svg(path, width_twips, height_twips, draw);
      break;
    case DrawingFormat::kPdf:
      bytes = Pdf(path, width_twips, height_twips, draw);
      break;
  }
  files::WriteFileAtomically(
      path, std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
}

}  // namespace quenzo::render
