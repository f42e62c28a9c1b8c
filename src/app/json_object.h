#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace quenzo::app {

// A JSON text of a string: quotes, backslash and control characters
// escaped; bytes that are not UTF-8 become U+FFFD so the text stays valid.
std::string JsonString(std::string_view text);

// The shortest text that reads back to the same double; null for a value
// JSON cannot hold (infinite, not a number).
std::string JsonNumber(double value);

// One JSON object on one line, members in the order added.
class JsonObject {
 public:
  JsonObject& AddText(std::string_view key, std::string_view text);
  JsonObject& AddBool(std::string_view key, bool value);
  JsonObject& AddNumber(std::string_view key, double value);
  JsonObject& AddInteger(std::string_view key, long long value);
  JsonObject& AddTexts(std::string_view key, std::span<const std::string> texts);
  JsonObject& AddNull(std::string_view key);
  JsonObject& AddObject(std::string_view key, const JsonObject& object);
  JsonObject& AddObjects(std::string_view key, std::span<const JsonObject> objects);
  // Null when absent.
  JsonObject& AddNumberOrNull(std::string_view key, std::optional<double> value);
  JsonObject& AddIntegerOrNull(std::string_view key, std::optional<long long> value);
  JsonObject& AddTextOrNull(std::string_view key, const std::optional<std::string>& text);

  std::string Text() const { return text_ + "}"; }

 private:
  JsonObject& Member(std::string_view key, std::string_view json);

  std::string text_ = "{";
};

}  // namespace quenzo::app
