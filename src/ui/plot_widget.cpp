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

void PlotWidget::paintEvent(QPaintEvent* /*event*/) {
  QPainter painter(this);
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
