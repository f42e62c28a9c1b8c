/*
 * Centres the window's outer frame, title bar and borders included, on its screen's full geometry;
 * without a screen nothing moves.
 */
#include "ui/center_form.h"

#include <QScreen>
#include <QWidget>

namespace quenzo::ui {

void CenterForm(QWidget& window) {
  const QScreen* screen = window.screen();
  if (screen == nullptr) return;
  const QRect area = screen->geometry();
  const QSize size = window.frameGeometry().size();
  window.move(area.left() + (area.width() - size.width()) / 2,
              area.top() + (area.height() - size.height()) / 2);
}

}  // namespace quenzo::ui
