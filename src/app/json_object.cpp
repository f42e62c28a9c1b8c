/*
 * Builds JSON text by appending to a string, without a tree of values. Each Add method turns its
 * value into JSON and hands it to Member, which writes the comma, the escaped key and the value.
 * The closing brace is never stored: Text() adds it to a copy, so members can still be added after
 * the text has been taken.
 */
#include "app/json_object.h"

#include <cmath>
#include <cstdint>

#include "model/number_text.h"

namespace quenzo::app {
namespace {

// The length of the well-formed UTF-8 sequence at text[i], or 0.
std::size_t Utf8Length(std::string_view text, std::size_t i) {
  const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(text[k]); };
  const unsigned char lead = byte(i);
  std::size_t length = 0;
  char32_t minimum = 0;
  char32_t code_point = 0;
  if (lead < 0x80) return 1;
  // 0xC0 and 0xC1 are left out because they could only start overlong forms of ASCII, and leads
  // above 0xF4 would pass U+10FFFF.
  if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2, minimum = 0x80, code_point = lead & 0x1F;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3, minimum = 0x800, code_point = lead & 0x0F;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4, minimum = 0x10000, code_point = lead & 0x07;
  } else {
    return 0;
  }
  if (i + length > text.size()) return 0;
  for (std::size_t k = 1; k < length; ++k) {
    if ((byte(i + k) & 0xC0) != 0x80) return 0;
    // Each continuation byte adds six bits: C3 A9 starts as 3 and becomes (3 << 6) | 0x29 = 0xE9.
    code_point = (code_point << 6) | (byte(i + k) & 0x3F);
  }
  const bool surrogate = code_point >= 0xD800 && code_point <= 0xDFFF;
  // The minimum rejects overlong forms: E0 80 80 decodes to 0, below 0x800.
  if (code_point < minimum || code_point > 0x10FFFF || surrogate) return 0;
  return length;
}

}  // namespace

std::string JsonString(std::string_view text) {
  static constexpr char kHex[] = "0123456789abcdef";
  std::string json = "\"";
  json.reserve(text.size() + 2);
  for (std::size_t i = 0; i < text.size();) {
    const unsigned char c = static_cast<unsigned char>(text[i]);
    const std::size_t length = Utf8Length(text, i);
    if (length == 0) {
      // Only one byte is skipped, so reading resumes at the very next one: E2 82 41 gives two
      // U+FFFD and then "A", and the valid letter is not lost.
      json += "\xEF\xBF\xBD";
      ++i;
      continue;
    }
    if (length > 1) {
      json.append(text, i, length);
      i += length;
      continue;
    }
    ++i;
    switch (c) {
      case '"':
        json += "\\\"";
        break;
      case '\\':
        json += "\\\\";
        break;
      case '\b':
        json += "\\b";
        break;
      case '\f':
        json += "\\f";
        break;
      case '\n':
        json += "\\n";
        break;
      case '\r':
        json += "\\r";
        break;
      case '\t':
        json += "\\t";
        break;
      default:
        if (c < 0x20) {
          json += "\\u00";
          json += kHex[c >> 4];
          json += kHex[c & 0x0F];
        } else {
          json += static_cast<char>(c);
        }
    }
  }
  json += '"';
  return json;
}

std::string JsonNumber(double value) {
  return std::isfinite(value) ? model::RoundTripText(value) : "null";
}

// The value is inserted as it stands, so it must already be valid JSON. Keys are not checked for
// duplicates; adding one twice writes it twice.
JsonObject& JsonObject::Member(std::string_view key, std::string_view json) {
  // A length of 1 means only the opening brace is there, so the first member gets no comma.
  if (text_.size() > 1) text_ += ',';
  text_ += JsonString(key);
  text_ += ':';
  text_ += json;
  return *this;
}

JsonObject& JsonObject::AddText(std::string_view key, std::string_view text) {
  return Member(key, JsonString(text));
}

JsonObject& JsonObject::AddBool(std::string_view key, bool value) {
  return Member(key, value ? "true" : "false");
}

JsonObject& JsonObject::AddNumber(std::string_view key, double value) {
  return Member(key, JsonNumber(value));
}

JsonObject& JsonObject::AddInteger(std::string_view key, long long value) {
  return Member(key, std::to_string(value));
}

JsonObject& JsonObject::AddTexts(std::string_view key, std::span<const std::string> texts) {
  std::string json = "[";
  for (const std::string& text : texts) {
    if (json.size() > 1) json += ',';
    json += JsonString(text);
  }
  json += ']';
  return Member(key, json);
}

JsonObject& JsonObject::AddNull(std::string_view key) { return Member(key, "null"); }

// The object's text is copied now; members added to it later do not show up here.
JsonObject& JsonObject::AddObject(std::string_view key, const JsonObject& object) {
  return Member(key, object.Text());
}

JsonObject& JsonObject::AddObjects(std::string_view key, std::span<const JsonObject> objects) {
  std::string json = "[";
  for (const JsonObject& object : objects) {
    if (json.size() > 1) json += ',';
    json += object.Text();
  }
  json += ']';
  return Member(key, json);
}

JsonObject& JsonObject::AddNumberOrNull(std::string_view key, std::optional<double> value) {
  // A value that is present but not finite also comes out as null, through JsonNumber.
  return value ? AddNumber(key, *value) : AddNull(key);
}

JsonObject& JsonObject::AddIntegerOrNull(std::string_view key, std::optional<long long> value) {
  return value ? AddInteger(key, *value) : AddNull(key);
}

JsonObject& JsonObject::AddTextOrNull(std::string_view key,
                                      const std::optional<std::string>& text) {
  return text ? AddText(key, *text) : AddNull(key);
}

}  // namespace quenzo::app
