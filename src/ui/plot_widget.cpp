#include "ui/plot_widget.h"

#include <QPainter>

#include "output/plot_the_results.h"
#include "render/painter_canvas.h"
#include "toolkit/headless_desktop.h"
#include "ui/twips.h"

namespace quenzo::ui {
namespace {

// Compute K/Plot clears the plot and draws it only after a successful fit.
bool HasPlot(const model::Session& session) { return session.plot.Commands().size() > 1; }

}  // namespace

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
  if (!HasPlot(session_)) return;
  // The plot's own box (a slope that is not negative) belongs to Compute
  // K/Plot, which has shown it already; a repaint answers it silently.
  toolkit::HeadlessDesktop silent;
  output::PlotTheResults(session_, canvas, silent);
}

}  // namespace quenzo::ui
