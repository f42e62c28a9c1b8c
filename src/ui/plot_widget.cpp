#include "ui/plot_widget.h"

#include <QPainter>

#include "model/fault.h"
#include "output/plot_the_results.h"
#include "render/painter_canvas.h"
#include "ui/twips.h"

namespace quenzo::ui {

PlotWidget::PlotWidget(const model::Session& session, QWidget* parent)
    : QWidget(parent), session_(session) {
  setObjectName(QStringLiteral("Plot1"));
  setAttribute(Qt::WA_OpaquePaintEvent);
  setMinimumSize(200, 150);
}

void PlotWidget::PlotChanged() {
  drawn_ = QImage();
  update();
}

void PlotWidget::paintEvent(QPaintEvent* /*event*/) {
  const qreal ratio = devicePixelRatioF();
  if (drawn_.size() != size() * ratio || drawn_.devicePixelRatio() != ratio) Draw();
  QPainter(this).drawImage(0, 0, drawn_);
}

void PlotWidget::Draw() {
  const qreal ratio = devicePixelRatioF();
  drawn_ = QImage(size() * ratio, QImage::Format_RGB32);
  drawn_.setDevicePixelRatio(ratio);
  // The image measures texts as the screen does.
  constexpr double kMetresPerInch = 0.0254;
  drawn_.setDotsPerMeterX(qRound(logicalDpiX() / kMetresPerInch));
  drawn_.setDotsPerMeterY(qRound(logicalDpiY() / kMetresPerInch));
  QPainter painter(&drawn_);
  painter.setFont(font());
  render::PainterCanvas canvas(painter, PixelsToTwips(width(), *this),
                               PixelsToTwips(height(), *this), logicalDpiX());
  canvas.Clear();
  if (!session_.plot_shown) return;
  try {
    output::PlotTheResults(session_.summary, canvas);
  } catch (const model::Fault&) {
    // Compute K/Plot reported the fault when it drew this plot; a repaint
    // keeps what was drawn before it, as the first drawing did.
  }
}

}  // namespace quenzo::ui
