#pragma once

class QWidget;

namespace quenzo::ui {

// Gives every control under `window` that has no accessible name one, so
// that a screen reader names it: a button its caption, a box or a list the
// caption of the label that stands for it, anything else (a grid, the plot,
// an illustration) its control name. Call once the window is built.
void NameControls(QWidget& window);

}  // namespace quenzo::ui
