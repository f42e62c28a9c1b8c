/*
 * Measures Windows-1252 text in Qt fonts and turns a face into the parts of an embedded PDF font.
 * PdfFontFace reads names, boxes and widths from the font once, makes a PdfFontSize for each point
 * size, and gathers in Use() the codes whose glyphs FontFile() keeps. FontFile() adds the
 * components of composite glyphs and puts a font file together around the remaining outlines, so
 * every text must be noted before it is called. PdfFontSize fills its caches from const methods
 * without a lock, so one object is for one thread at a time.
 */
#include "render/pdf_font.h"

#include <QFontMetricsF>
#include <QRawFont>
#include <QString>

#include <cmath>
#include <cstdint>
#include <limits>

#include "files/windows_1252.h"
#include "render/qt_text.h"

namespace quenzo::render {
namespace {

// Marks a cache entry not yet filled. Zero would not do, as it is a common kerning; NaN equals
// nothing, itself included, hence the isnan tests.
constexpr double kUnknown = std::numeric_limits<double>::quiet_NaN();

QString CharacterOf(unsigned char code) {
  const std::string utf8 = files::Windows1252ToUtf8(std::string_view(
      reinterpret_cast<const char*>(&code), 1));
  return FromUtf8(utf8);
}

QFont QtFont(const toolkit::Font& font) {
  QFont qt_font(FromUtf8(font.name));
  qt_font.setBold(font.bold);
  qt_font.setItalic(font.italic);
  return qt_font;
}

// Reads a signed value, so the bytes FF 38 give -200. Past the end of the table it gives 0, which
// lets callers read a missing table without a check.
int BigEndian16(const QByteArray& table, int offset) {
  if (offset + 2 > table.size()) return 0;
  const auto byte = [&](int at) { return static_cast<unsigned char>(table[at]); };
  return static_cast<std::int16_t>((byte(offset) << 8) | byte(offset + 1));
}

// Writes the low size bytes of the value, highest first: 258 in two bytes is 01 02.
void AppendBigEndian(QByteArray& bytes, std::uint32_t value, int size) {
  for (int shift = 8 * (size - 1); shift >= 0; shift -= 8) {
    bytes.append(static_cast<char>((value >> shift) & 0xFF));
  }
}

// Adds the table up as big-endian 32-bit words, wrapping on overflow, with a short last word
// filled out with zeros: 00 00 00 01 02 gives 0x00000001 + 0x02000000 = 0x02000001.
std::uint32_t TableChecksum(const QByteArray& table) {
  std::uint32_t sum = 0;
  for (qsizetype i = 0; i < table.size(); i += 4) {
    std::uint32_t word = 0;
    for (qsizetype j = 0; j < 4; ++j) {
      const auto byte = i + j < table.size() ? static_cast<unsigned char>(table[i + j]) : 0u;
      word = (word << 8) | byte;
    }
    sum += word;
  }
  return sum;
}

// The unsigned counterpart of BigEndian16 for up to four bytes, also giving 0 outside the table.
std::uint32_t Unsigned(const QByteArray& table, qsizetype offset, int size) {
  if (offset < 0 || offset + size > table.size()) return 0;
  std::uint32_t value = 0;
  for (int i = 0; i < size; ++i) value = (value << 8) | static_cast<unsigned char>(table[offset + i]);
  return value;
}

// The glyphs a composite glyph is made of.
std::vector<std::uint32_t> ComponentsOf(const QByteArray& glyph) {
  constexpr std::uint32_t kWordArguments = 0x0001, kScale = 0x0008, kMoreComponents = 0x0020,
                          kXAndYScale = 0x0040, kTwoByTwo = 0x0080;
  std::vector<std::uint32_t> components;
  // A glyph opens with a 10-byte header whose first field is its number of contours; a negative
  // one marks a composite.
  if (glyph.size() < 10 || BigEndian16(glyph, 0) >= 0) return components;
  qsizetype at = 10;
  std::uint32_t flags = kMoreComponents;
  while ((flags & kMoreComponents) != 0 && at + 4 <= glyph.size()) {
    flags = Unsigned(glyph, at, 2);
    components.push_back(Unsigned(glyph, at + 2, 2));
    // A component record is the flags and glyph number, then two arguments of a byte or a word
    // each, then an optional scale. Flags 0x0029 (words, scale, more to come) make 4 + 4 + 2 = 10
    // bytes to step over.
    at += 4 + ((flags & kWordArguments) != 0 ? 4 : 2);
    if ((flags & kScale) != 0) at += 2;
    else if ((flags & kXAndYScale) != 0) at += 4;
    else if ((flags & kTwoByTwo) != 0) at += 8;
  }
  return components;
}

// The outlines of the glyphs kept, and none of the others, in the same
// numbering: a new glyf table and its loca table in the long format.
std::pair<QByteArray, QByteArray> KeptGlyphs(const QByteArray& glyf, const QByteArray& loca,
                                             bool long_offsets, std::vector<bool> kept) {
  const auto glyph_count = static_cast<std::uint32_t>(kept.size());
  const auto offset_of = [&](std::uint32_t glyph) -> qsizetype {
    // The short format stores offsets halved: an entry of 150 means byte 300.
    return long_offsets ? Unsigned(loca, 4 * glyph, 4) : 2 * Unsigned(loca, 2 * glyph, 2);
  };
  const auto outline_of = [&](std::uint32_t glyph) {
    const qsizetype start = offset_of(glyph);
    const qsizetype end = offset_of(glyph + 1);
    // Equal offsets mean a glyph without an outline, such as a blank; offsets out of order or
    // beyond the table are treated the same way.
    return start < end && end <= glyf.size() ? glyf.mid(start, end - start) : QByteArray();
  };
  // Composite glyphs need their components, which may be composite too.
  std::vector<std::uint32_t> to_visit;
  for (std::uint32_t glyph = 0; glyph < glyph_count; ++glyph) {
    if (kept[glyph]) to_visit.push_back(glyph);
  }
  while (!to_visit.empty()) {
    const std::uint32_t glyph = to_visit.back();
    to_visit.pop_back();
    for (const std::uint32_t component : ComponentsOf(outline_of(glyph))) {
      if (component < glyph_count && !kept[component]) {
        // Marked before it is queued, so that a glyph is queued once at most and components that
        // refer to each other cannot loop for ever.
        kept[component] = true;
        to_visit.push_back(component);
      }
    }
  }
  QByteArray new_glyf;
  QByteArray new_loca;
  for (std::uint32_t glyph = 0; glyph < glyph_count; ++glyph) {
    // A glyph left out still gets an entry, equal to the next one, so that the glyph numbers in
    // the other tables stay valid. With glyph 0 kept at 10 bytes and glyph 1 dropped, the entries
    // run 0, 12, 12.
    AppendBigEndian(new_loca, static_cast<std::uint32_t>(new_glyf.size()), 4);
    if (!kept[glyph]) continue;
    new_glyf.append(outline_of(glyph));
    new_glyf.append((4 - new_glyf.size() % 4) % 4, '\0');
  }
  // One entry more than there are glyphs, as a glyph's end is read from the entry after it.
  AppendBigEndian(new_loca, static_cast<std::uint32_t>(new_glyf.size()), 4);
  return {new_glyf, new_loca};
}

// The tables a PDF reader uses of an embedded TrueType font, put together
// again as a font file with the outlines of the glyphs kept only.
QByteArray FontFileOf(const QRawFont& raw, const std::vector<bool>& kept) {
  // In ascending byte order, capitals first, as a font file's table directory has to be sorted by
  // tag.
  static constexpr const char* kTags[] = {"OS/2", "cmap", "cvt ", "fpgm", "glyf", "head",
                                          "hhea", "hmtx", "loca", "maxp", "name", "post",
                                          "prep"};
  QByteArray head = raw.fontTable("head");
  const auto [glyf, loca] = KeptGlyphs(raw.fontTable("glyf"), raw.fontTable("loca"),
                                       BigEndian16(head, 50) == 1, kept);
  // The new loca table is in the long format.
  if (head.size() >= 52) {
    head[50] = 0;
    head[51] = 1;
  }
  std::vector<std::pair<const char*, QByteArray>> tables;
  for (const char* tag : kTags) {
    const std::string_view name = tag;
    QByteArray table = name == "glyf" ? glyf
                       : name == "loca" ? loca
                       : name == "head" ? head
                                        : raw.fontTable(tag);
    // A table the font lacks is left out of the directory too.
    if (!table.isEmpty()) tables.emplace_back(tag, std::move(table));
  }
  const auto count = static_cast<std::uint32_t>(tables.size());
  std::uint32_t power = 1;
  int log2 = 0;
  // Finds the largest power of two within the count, for the directory's binary search fields: 13
  // tables give 8 and 3, and so the fields 128, 3 and 208 - 128 = 80.
  while (power * 2 <= count) {
    power *= 2;
    ++log2;
  }
  QByteArray file;
  AppendBigEndian(file, 0x00010000, 4);
  AppendBigEndian(file, count, 2);
  AppendBigEndian(file, power * 16, 2);
  AppendBigEndian(file, static_cast<std::uint32_t>(log2), 2);
  AppendBigEndian(file, count * 16 - power * 16, 2);
  // The tables start after a 12-byte header and 16 bytes for each entry, at 220 for 13 tables.
  std::uint32_t offset = 12 + 16 * count;
  for (const auto& [tag, table] : tables) {
    file.append(tag, 4);
    AppendBigEndian(file, TableChecksum(table), 4);
    AppendBigEndian(file, offset, 4);
    AppendBigEndian(file, static_cast<std::uint32_t>(table.size()), 4);
    // Rounds up to a multiple of four, 54 to 56, and must agree with the padding written in the
    // loop below. The entry itself holds the length without padding.
    offset += (static_cast<std::uint32_t>(table.size()) + 3) & ~3u;
  }
  for (const auto& [tag, table] : tables) {
    file.append(table);
    file.append((4 - table.size() % 4) % 4, '\0');
  }
  return file;
}

std::string WithoutBlanks(const QString& text) {
  std::string name;
  for (const char c : text.toStdString()) {
    if (c != ' ') name += c;
  }
  return name;
}

}  // namespace

// The device is held by reference and must outlive this object. The measures come in its dots,
// which are twips only at 1440 dpi.
PdfFontSize::PdfFontSize(const QFont& font, const QPaintDevice& device)
    : font_(font), device_(device), points_(font.pointSizeF()) {
  const QFontMetricsF metrics(font_, &device_);
  ascent_ = metrics.ascent();
  height_ = metrics.height();
  underline_position_ = metrics.underlinePos();
  strike_out_position_ = metrics.strikeOutPos();
  line_width_ = metrics.lineWidth();
  advances_.fill(kUnknown);
  kerning_.assign(256 * 256, static_cast<float>(kUnknown));
}

double PdfFontSize::Advance(unsigned char code) const {
  double& advance = advances_[code];
  if (std::isnan(advance)) {
    advance = QFontMetricsF(font_, &device_).horizontalAdvance(CharacterOf(code));
  }
  return advance;
}

double PdfFontSize::Kerning(unsigned char first, unsigned char second) const {
  // A row for each first character: 'A' then 'V' is 65 * 256 + 86 = 16726.
  float& kerning = kerning_[first * 256 + second];
  if (std::isnan(kerning)) {
    const double pair =
        QFontMetricsF(font_, &device_).horizontalAdvance(CharacterOf(first) + CharacterOf(second));
    // What the pair measures beyond its two characters alone: 250 against 130 and 135 gives -15.
    kerning = static_cast<float>(pair - Advance(first) - Advance(second));
  }
  return kerning;
}

double PdfFontSize::Width(std::string_view text) const {
  double width = 0;
  unsigned char previous = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const auto code = static_cast<unsigned char>(text[i]);
    width += Advance(code);
    if (i > 0) width += Kerning(previous, code);
    previous = code;
  }
  return width;
}

PdfFontFace::PdfFontFace(const toolkit::Font& font, const QPaintDevice& device)
    : name_(font.name), bold_(font.bold), italic_(font.italic), font_(QtFont(font)),
      device_(device) {
  raw_ = QRawFont::fromFont(font_);
  const QRawFont& raw = raw_;
  // A font with only some of its outlines carries a tag before its name.
  postscript_name_ = "QUENZO+" + WithoutBlanks(raw.familyName());
  if (bold_ || italic_) {
    postscript_name_ += std::string("-") + (bold_ ? "Bold" : "") + (italic_ ? "Italic" : "");
  }
  const QByteArray head = raw.fontTable("head");
  const QByteArray hhea = raw.fontTable("hhea");
  // The fallback also keeps the divisions by the em from dividing by zero.
  units_per_em_ = BigEndian16(head, 18) > 0 ? BigEndian16(head, 18) : 2048;
  for (int i = 0; i < 4; ++i) bounding_box_[i] = BigEndian16(head, 36 + 2 * i);
  ascender_ = BigEndian16(hhea, 4);
  descender_ = BigEndian16(hhea, 6);

  QRawFont design = raw;
  // With as many pixels as the em has units, advances come out in font units. One of 1139 in an em
  // of 2048 becomes 1139 * 1000 / 2048, rounded to 556.
  design.setPixelSize(units_per_em_);
  for (int code = 32; code < 256; ++code) {
    const QList<quint32> glyphs =
        design.glyphIndexesForString(CharacterOf(static_cast<unsigned char>(code)));
    const QList<QPointF> advances =
        design.advancesForGlyphIndexes(glyphs, QRawFont::UseDesignMetrics);
    double advance = 0;
    // Summed, in case a character is laid out as more than one glyph.
    for (const QPointF& each : advances) advance += each.x();
    widths_[code - 32] = static_cast<int>(std::lround(advance * 1000.0 / units_per_em_));
  }
}

void PdfFontFace::Use(std::string_view text) {
  // Plain char may be signed; without the cast, code 0xE9 would index at -23 instead of 233.
  for (const char code : text) used_[static_cast<unsigned char>(code)] = true;
}

QByteArray PdfFontFace::FontFile() const {
  const QByteArray maxp = raw_.fontTable("maxp");
  // The number of glyphs, at offset 4 of maxp. Without that table it is 0, and the font file comes
  // back empty.
  std::vector<bool> kept(Unsigned(maxp, 4, 2), false);
  if (kept.empty()) return {};
  kept[0] = true;  // the glyph of a missing character
  for (int code = 0; code < 256; ++code) {
    if (!used_[static_cast<std::size_t>(code)]) continue;
    for (const quint32 glyph :
         raw_.glyphIndexesForString(CharacterOf(static_cast<unsigned char>(code)))) {
      if (glyph < kept.size()) kept[glyph] = true;
    }
  }
  return FontFileOf(raw_, kept);
}

// Size plays no part, so one face, embedded once, serves all its sizes.
bool PdfFontFace::Matches(const toolkit::Font& font) const {
  return font.name == name_ && font.bold == bold_ && font.italic == italic_;
}

const PdfFontSize& PdfFontFace::AtSize(double points) {
  for (const auto& [size, measures] : sizes_) {
    // Found only by exactly equal points. The measures sit behind pointers, so references handed
    // out earlier survive the growth of the list.
    if (size == points) return *measures;
  }
  QFont sized = font_;
  // Qt takes only sizes above zero; otherwise the font keeps its default size.
  if (points > 0) sized.setPointSizeF(points);
  sizes_.emplace_back(points, std::make_unique<PdfFontSize>(sized, device_));
  return *sizes_.back().second;
}

std::string PdfFontFace::DescriptorEntries() const {
  // From font units to thousandths of the em: 1854 in an em of 2048 gives 905.
  const auto scaled = [this](int units) {
    return std::to_string(static_cast<long>(std::lround(units * 1000.0 / units_per_em_)));
  };
  // Non-symbolic: the codes are Windows-1252 characters; italic when slanted.
  const int flags = 32 | (italic_ ? 64 : 0);
  // The cap height is given as the ascender, and the slant and stem width are fixed figures, not
  // read from the font.
  return "/Flags " + std::to_string(flags) + " /FontBBox [" + scaled(bounding_box_[0]) + " " +
         scaled(bounding_box_[1]) + " " + scaled(bounding_box_[2]) + " " +
         scaled(bounding_box_[3]) + "] /ItalicAngle " + (italic_ ? "-12" : "0") + " /Ascent " +
         scaled(ascender_) + " /Descent " + scaled(descender_) + " /CapHeight " +
         scaled(ascender_) + " /StemV " + (bold_ ? "140" : "80");
}

std::string PdfFontFace::Widths() const {
  std::string widths = "[";
  for (std::size_t i = 0; i < widths_.size(); ++i) {
    if (i > 0) widths += ' ';
    widths += std::to_string(widths_[i]);
  }
  return widths + "]";
}

}  // namespace quenzo::render
