#pragma once

class QPaintDevice;

namespace quenzo::ui {

// The program lays out in twips (1/1440 inch); a widget in logical pixels at
// its screen's logical resolution, which Qt scales to device pixels itself.
int TwipsToPixels(double twips, const QPaintDevice& device);
double PixelsToTwips(double pixels, const QPaintDevice& device);

}  // namespace quenzo::ui
