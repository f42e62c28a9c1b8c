#pragma once

#include <QImage>
#include <QWidget>

#include "model/session.h"

namespace quenzo::ui {

// Plot1: the plot of the last Compute K/Plot, drawn through the render
// canvas at whatever size the widget has; painting never shows a box. White
// while there is nothing to plot. The drawing is kept until the plot or the
// size changes: a million points take tens of milliseconds to draw, and a
// window moved over the plot would otherwise have them drawn at every step.
class PlotWidget : public QWidget {
  Q_OBJECT

 public:
  explicit PlotWidget(const model::Session& session, QWidget* parent = nullptr);

  // The session's plot changed: it is drawn afresh at the next paint.
  void PlotChanged();

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  void Draw();

  const model::Session& session_;
  QImage drawn_;  // the plot as last drawn, in device pixels
};

}  // namespace quenzo::ui
