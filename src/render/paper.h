#pragma once

namespace quenzo::render {

// A sheet and the part of it a printer prints on, in twips; what a page
// draws is placed from the printable area's top-left corner.
struct Paper {
  double width;
  double height;
  double printable_left;
  double printable_top;
  double printable_width;
  double printable_height;
};

}  // namespace quenzo::render
