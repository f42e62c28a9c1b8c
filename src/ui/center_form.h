#pragma once

class QWidget;

namespace quenzo::ui {

// Places a window in the middle of its screen, keeping its size.
void CenterForm(QWidget& window);

}  // namespace quenzo::ui
