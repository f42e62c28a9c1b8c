#pragma once

class QWidget;

namespace quenzo::ui {

// The area of an identification panel that holds its fields: at the panel's
// top left and no wider than a printed page, so that a box is never
// stretched far beyond any text it will hold on a wide screen.
QWidget* IdentificationForm(QWidget& panel);

}  // namespace quenzo::ui
