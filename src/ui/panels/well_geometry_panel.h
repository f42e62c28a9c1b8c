#pragma once

#include <QWidget>

class QAbstractButton;

namespace quenzo::ui {

class WellIllustration;
class WindowContext;

// Well Geometry: the vertical and radial measurements with their units and
// the drained filter-pack porosity down the left, "Check Data" below them;
// at the right the Illustration box with its two buttons, exactly one down,
// and below it the drawing the pressed one names.
class WellGeometryPanel : public QWidget {
  Q_OBJECT

 public:
  explicit WellGeometryPanel(const WindowContext& context, QWidget* parent = nullptr);

 private:
  void ShowIllustrationChoice();

  const WindowContext& context_;
  QAbstractButton* in_screen_button_;     // SSRibbon1
  QAbstractButton* above_screen_button_;  // SSRibbon2
  WellIllustration* in_screen_;           // Image1 (0)
  WellIllustration* above_screen_;        // Image1 (1)
};

}  // namespace quenzo::ui
