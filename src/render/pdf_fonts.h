#pragma once

#include <QBuffer>
#include <QByteArray>
#include <QPdfWriter>

#include <memory>
#include <vector>

#include "render/pdf_font.h"
#include "toolkit/canvas.h"

namespace quenzo::render {

// The faces the pages of one PDF file use, numbered in the order they were
// first asked for, measured on a 1440-dpi PDF device as Qt's painter
// measures them there.
class PdfFonts {
 public:
  PdfFonts();

  // The number of the face of the font, added when new.
  int FaceOf(const toolkit::Font& font);
  PdfFontFace& Face(int number) { return *faces_[static_cast<std::size_t>(number)]; }
  int Count() const { return static_cast<int>(faces_.size()); }

 private:
  QByteArray unused_;
  QBuffer buffer_;
  QPdfWriter device_;
  std::vector<std::unique_ptr<PdfFontFace>> faces_;
};

}  // namespace quenzo::render
