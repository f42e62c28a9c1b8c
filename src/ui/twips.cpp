/*
 * Converts lengths between twips and logical pixels, using the device's horizontal resolution in
 * both directions.
 */
#include "ui/twips.h"

#include <QPaintDevice>

#include <cmath>

namespace quenzo::ui {

int TwipsToPixels(double twips, const QPaintDevice& device) {
  return static_cast<int>(std::lround(twips * device.logicalDpiX() / 1440.0));
}

double PixelsToTwips(double pixels, const QPaintDevice& device) {
  return pixels * 1440.0 / device.logicalDpiX();
}

}  // namespace quenzo::ui
