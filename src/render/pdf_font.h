#pragma once

#include <QByteArray>
#include <QFont>
#include <QPaintDevice>
#include <QRawFont>

#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "toolkit/canvas.h"

namespace quenzo::render {

// The measures of one face at one size, in twips, exactly as Qt lays the
// text out on the page: the advance of each character and the kerning of
// each pair, asked of Qt once and kept. Pair kerning is the only shaping
// the Windows-1252 texts of the pages need, so the width of a text is the
// sum of its characters' advances and of its pairs' kerning.
class PdfFontSize {
 public:
  PdfFontSize(const QFont& font, const QPaintDevice& device);

  double Points() const { return points_; }
  double Ascent() const { return ascent_; }
  double Height() const { return height_; }
  double UnderlinePosition() const { return underline_position_; }
  double StrikeOutPosition() const { return strike_out_position_; }
  double LineWidth() const { return line_width_; }
  // Of a Windows-1252 text.
  double Width(std::string_view text) const;
  // The kerning between two Windows-1252 characters, 0 for most pairs.
  double Kerning(unsigned char first, unsigned char second) const;

 private:
  double Advance(unsigned char code) const;

  QFont font_;
  const QPaintDevice& device_;
  double points_;
  double ascent_;
  double height_;
  double underline_position_;
  double strike_out_position_;
  double line_width_;
  // NaN until asked for.
  mutable std::array<double, 256> advances_;
  mutable std::vector<float> kerning_;  // 256 × 256
};

// One face (family, bold, italic) as a PDF TrueType font: the font file Qt
// uses for it, embedded with the outlines of the characters the pages used
// only, with the Windows-1252 codes as its character codes. Sizes are
// measured on the given device, the one the layout was measured on when the
// pages were painted.
class PdfFontFace {
 public:
  PdfFontFace(const toolkit::Font& font, const QPaintDevice& device);

  bool Matches(const toolkit::Font& font) const;
  const PdfFontSize& AtSize(double points);

  // Notes the characters of a Windows-1252 text as used.
  void Use(std::string_view text);
  // The font file with the characters used, its descriptor's entries and
  // the widths of codes 32 to 255 in thousandths of the em.
  QByteArray FontFile() const;
  const std::string& PostScriptName() const { return postscript_name_; }
  std::string DescriptorEntries() const;
  std::string Widths() const;

 private:
  std::string name_;
  bool bold_;
  bool italic_;
  QFont font_;
  const QPaintDevice& device_;
  std::vector<std::pair<double, std::unique_ptr<PdfFontSize>>> sizes_;
  QRawFont raw_;
  std::array<bool, 256> used_{};
  std::string postscript_name_;
  std::array<int, 224> widths_{};
  int units_per_em_ = 2048;
  std::array<int, 4> bounding_box_{};
  int ascender_ = 0;
  int descender_ = 0;
};

}  // namespace quenzo::render
