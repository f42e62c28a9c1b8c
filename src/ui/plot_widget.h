#pragma once

#include <QWidget>

#include "model/session.h"

namespace quenzo::ui {

// Plot1: the plot of the last Compute K/Plot, drawn afresh through the
// render canvas at whatever size the widget has, as often as it is painted;
// painting never shows a box. White while there is nothing to plot.
class PlotWidget : public QWidget {
  Q_OBJECT

 public:
  explicit PlotWidget(const model::Session& session, QWidget* parent = nullptr);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  const model::Session& session_;
};

}  // namespace quenzo::ui
