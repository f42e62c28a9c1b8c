#pragma once

#include <QWidget>

class QLabel;

namespace quenzo::ui {

class GridView;
class PlotWidget;
class WindowContext;

// Compute Hydraulic Conductivity: a band with Compute K/ Plot, the K value
// with Details below it, the K unit lists and the Print frame; under a
// separator the point-selection grid at the left and the plot filling the
// rest.
class ComputeKPanel : public QWidget {
  Q_OBJECT

 public:
  explicit ComputeKPanel(const WindowContext& context, QWidget* parent = nullptr);

  GridView& WeightGrid() const { return *weights_; }
  PlotWidget& Plot() const { return *plot_; }

 signals:
  // The buttons that open the secondary windows.
  void DetailsRequested();
  void PrintPlotRequested();
  void PrintSummaryRequested();

 private:
  const WindowContext& context_;
  QLabel* computed_k_;  // ComputedKLabel
  GridView* weights_;   // RecDatWeightGrid
  PlotWidget* plot_;    // Plot1
};

}  // namespace quenzo::ui
