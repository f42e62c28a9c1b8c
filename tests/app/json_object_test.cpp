/*
 * Checks the JSON written for strings, numbers and whole objects against the exact text expected.
 * Strings must stay valid UTF-8, numbers must read back unchanged, and an object must keep its
 * members in the order of the calls.
 */
#include "app/json_object.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <limits>
#include <vector>

namespace quenzo::app {
namespace {

TEST(JsonObjectTest, EscapesWhatJsonCannotHoldAsIs) {
  struct Case {
    std::string text;
    std::string json;
  };
  // The control characters need the explicit length 5, since a plain literal would end at its
  // leading zero byte. Bad bytes are replaced one for one here: the cut sequence E2 82 gives two
  // replacement characters, each EF BF BD.
  const Case cases[] = {
      {"plain", "\"plain\""},
      {"say \"hi\"", "\"say \\\"hi\\\"\""},
      {"C:\\data\\a.in", "\"C:\\\\data\\\\a.in\""},
      {"a\r\nb\tc", "\"a\\r\\nb\\tc\""},
      {std::string("\0\x01\x1F\b\f", 5), "\"\\u0000\\u0001\\u001f\\b\\f\""},
      {"Lw \xC2\xB5m \xE2\x82\xAC \xF0\x9F\x99\x82 /",
       "\"Lw \xC2\xB5m \xE2\x82\xAC \xF0\x9F\x99\x82 /\""},
      // Bytes that are not UTF-8 (a Windows-1252 e acute, a cut sequence, an
      // overlong slash) become replacement characters.
      {"caf\xE9", "\"caf\xEF\xBF\xBD\""},
      {"\xE2\x82", "\"\xEF\xBF\xBD\xEF\xBF\xBD\""},
      {"\xC0\xAF", "\"\xEF\xBF\xBD\xEF\xBF\xBD\""},
  };
  for (const Case& c : cases) EXPECT_EQ(JsonString(c.text), c.json) << c.text;
}

TEST(JsonObjectTest, NumbersReadBackToTheSameDouble) {
  const std::vector<double> values = {0.0,
                                      -0.0,
                                      1.0,
                                      -1.5,
                                      0.1,
                                      9.4453e-4,
                                      1.0 / 3.0,
                                      -0.02310490601866484,
                                      4.80337,
                                      1e-300,
                                      1.7976931348623157e308,
                                      std::numeric_limits<double>::denorm_min()};
  for (double value : values) {
    const std::string text = JsonNumber(value);
    // Equality is exact, so the text needs enough digits to pick out the same double, while 0.1
    // must still come out as "0.1".
    EXPECT_EQ(std::strtod(text.c_str(), nullptr), value) << text;
    EXPECT_EQ(text.find_first_not_of("0123456789.-+e"), std::string::npos) << text;
  }
  EXPECT_EQ(JsonNumber(0.1), "0.1");
  EXPECT_EQ(JsonNumber(2.0), "2");
  // JSON has no way to write infinity or NaN, so these become null.
  EXPECT_EQ(JsonNumber(std::numeric_limits<double>::infinity()), "null");
  EXPECT_EQ(JsonNumber(-std::numeric_limits<double>::infinity()), "null");
  EXPECT_EQ(JsonNumber(std::nan("")), "null");
}

TEST(JsonObjectTest, BuildsOneObjectInTheOrderGiven) {
  const std::vector<std::string> marks = {"Use", "Ignore"};
  JsonObject json;
  // Each call returns something the next can be chained to. A missing value keeps its key and
  // gives null, while an empty list gives [].
  json.AddText("file", "a.in")
      .AddBool("ok", false)
      .AddNumber("k", 0.5)
      .AddInteger("points", 3)
      .AddTexts("marks", marks)
      .AddTexts("warnings", {})
      .AddNull("slope")
      .AddNumberOrNull("a", std::nullopt)
      .AddNumberOrNull("b", 2.0)
      .AddIntegerOrNull("n", std::nullopt)
      .AddTextOrNull("message", std::string("x"));
  EXPECT_EQ(json.Text(),
            "{\"file\":\"a.in\",\"ok\":false,\"k\":0.5,\"points\":3,\"marks\":[\"Use\",\"Ignore\"],"
            "\"warnings\":[],\"slope\":null,\"a\":null,\"b\":2,\"n\":null,\"message\":\"x\"}");
  EXPECT_EQ(JsonObject().Text(), "{}");
}

}  // namespace
}  // namespace quenzo::app
