/*
 * Joins identification fields into single lines for display, trimming each field and leaving out
 * blank ones along with their separators or labels.
 */
#include "output/identification_lines.h"

#include <initializer_list>

#include "model/plain_text.h"

namespace quenzo::output {
namespace {

// The separator goes before each field but the first one kept, so blanks at either end or between
// leave no stray comma: "A", " " and "B" give "A, B".
std::string JoinSet(std::initializer_list<std::string_view> fields) {
  std::string joined;
  bool first = true;
  for (std::string_view field : fields) {
    const std::string_view text = model::TrimBlanks(field);
    if (text.empty()) continue;
    if (!first) joined += ", ";
    joined += text;
    first = false;
  }
  return joined;
}

}  // namespace

std::string PlaceLine(std::string_view city, std::string_view state, std::string_view zip) {
  std::string line = model::Trimmed(city);
  // A blank zip after "Austin" and "TX" gives "Austin, TX", with no comma at the end.
  for (std::string_view field : {state, zip}) {
    const std::string_view text = model::TrimBlanks(field);
    if (text.empty()) continue;
    line += ", ";
    line += text;
  }
  return line;
}

std::string RegistrationLine(std::string_view lust_no, std::string_view ust_no) {
  std::string line;
  const std::string_view lust = model::TrimBlanks(lust_no);
  const std::string_view ust = model::TrimBlanks(ust_no);
  if (!lust.empty()) {
    line = "LUST No. ";
    line += lust;
  }
  if (!ust.empty()) {
    // The label depends on what stands before it: 12 and 34 give "LUST No. 12    UST Registration
    // No. 34", while 34 alone gives "UST Registration No.: 34".
    line += line.empty() ? "UST Registration No.: " : "    UST Registration No. ";
    line += ust;
  }
  return line;
}

std::string ProfessionalText(std::string_view name, std::string_view number) {
  return JoinSet({name, number});
}

std::string TestersText(std::string_view first, std::string_view second, std::string_view third) {
  return JoinSet({first, second, third});
}

}  // namespace quenzo::output
