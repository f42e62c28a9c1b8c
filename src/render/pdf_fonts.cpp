/*
 * Finds a font among the faces already made, or adds it; the PDF writer serves only for measuring,
 * at 1440 dots per inch, where a dot is a twip.
 */
#include "render/pdf_fonts.h"

namespace quenzo::render {
namespace {
constexpr int kDotsPerInch = 1440;
}  // namespace

PdfFonts::PdfFonts() : buffer_(&unused_), device_(&buffer_) {
  device_.setResolution(kDotsPerInch);
}

int PdfFonts::FaceOf(const toolkit::Font& font) {
  for (std::size_t i = 0; i < faces_.size(); ++i) {
    if (faces_[i]->Matches(font)) return static_cast<int>(i);
  }
  faces_.push_back(std::make_unique<PdfFontFace>(font, device_));
  return Count() - 1;
}

}  // namespace quenzo::render
