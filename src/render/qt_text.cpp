/*
 * Converts by explicit length, so the view needs no terminating zero.
 */
#include "render/qt_text.h"

namespace quenzo::render {

QString FromUtf8(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

}  // namespace quenzo::render
