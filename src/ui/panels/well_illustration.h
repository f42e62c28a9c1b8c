#pragma once

#include <QWidget>

namespace quenzo::ui {

// Image1: a vertical cross-section through the well and the ground around
// it, with every part and dimension of the well geometry labelled. The two
// drawings differ in the water table: within the screen, where the upper
// filter pack is drained, or above the screen and its filter pack. The
// drawing stretches to fill the widget; its texts keep the window's size.
class WellIllustration : public QWidget {
  Q_OBJECT

 public:
  enum class WaterTable { kInScreen, kAboveScreen };

  WellIllustration(WaterTable water_table, QWidget* parent = nullptr);

  QSize sizeHint() const override { return {420, 520}; }
  QSize minimumSizeHint() const override { return {260, 320}; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  WaterTable water_table_;
};

}  // namespace quenzo::ui
