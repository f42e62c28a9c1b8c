// Number texts against the C library. ParseNumber must agree with strtod
// in the C locale on every text, apart from the forms the program refuses
// on purpose (inf, nan, hexadecimal). Every number format must agree with
// printf, except that an exact tie at the last digit shown rounds away from
// zero, where printf rounds it to even: the reference prints a tie in the
// upward rounding mode instead.
#include <cfenv>
#include <cfloat>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>

#include "model/fault.h"
#include "model/number_text.h"
#include "model/numeric_text.h"
#include "scratch_files.h"

namespace {

using namespace quenzo;

std::string Printf(const char* format, int precision, double magnitude) {
  char buffer[2048];
  std::snprintf(buffer, sizeof buffer, format, precision, magnitude);
  return buffer;
}

// Whether the exact value lies half-way between two texts of `kept`
// significant digits (scientific) or of `kept` digits after the point.
bool IsTie(double magnitude, bool scientific, int kept) {
  // 800 digits after the point hold the exact expansion of any double in
  // scientific form, 1100 in fixed form.
  std::string exact = scientific ? Printf("%.*e", 800, magnitude) : Printf("%.*f", 1100, magnitude);
  std::size_t cut = exact.find('.') + 1 + static_cast<std::size_t>(scientific ? kept - 1 : kept);
  exact.resize(exact.find_first_of("eE") == std::string::npos ? exact.size()
                                                              : exact.find_first_of("eE"));
  return exact[cut] == '5' && exact.find_first_not_of('0', cut + 1) == std::string::npos;
}

// printf of a magnitude, an exact tie rounded away from zero.
std::string Printed(const char* format, int precision, double magnitude, bool scientific,
                    int kept) {
  const bool tie = IsTie(magnitude, scientific, kept);
  if (tie) std::fesetround(FE_UPWARD);
  std::string text = Printf(format, precision, magnitude);
  std::fesetround(FE_TONEAREST);
  return text;
}

std::string Sign(double value) { return value < 0 ? "-" : ""; }

// "0.00e+#0": printf's exponent loses its leading zeros.
std::string Scientific(double value) {
  const std::string text = Printed("%.*e", 2, std::fabs(value), true, 3);
  const std::size_t e = text.find('e');
  const int exponent = std::atoi(text.c_str() + e + 1);
  return Sign(value) + text.substr(0, e) + "e" + (exponent < 0 ? "-" : "+") +
         std::to_string(std::abs(exponent));
}

// "#####0.00" of a non-negative value.
std::string TwoDecimals(double value) { return Printed("%.*f", 2, value, false, 2); }

// "#####0.0####" of a non-negative value.
std::string UpToFiveDecimals(double value) {
  std::string text = Printed("%.*f", 5, value, false, 5);
  while (text.back() == '0' && text[text.size() - 2] != '.') text.pop_back();
  return text;
}

std::string General(double value, int digits) {
  return Sign(value) + Printed("%.*G", digits, std::fabs(value), true, digits);
}

std::string AxisLabel(float x) {
  if (x < 1e-9f) return "0.00";
  if (x < 0.001f || x > 1e6f) return Scientific(x);
  return TwoDecimals(x);
}

std::string ResultValue(float x) {
  const std::string scientific = Scientific(x);
  const float v = static_cast<float>(std::strtod(scientific.c_str(), nullptr));
  if (v > 100000.0f || v <= 0.001f) return scientific;
  return UpToFiveDecimals(v);
}

void Compare(std::string_view what, double value, const std::string& ours,
             const std::string& reference) {
  if (ours == reference) return;
  char bits[64];
  std::snprintf(bits, sizeof bits, "%a", value);
  fuzz::Fail(what,
             std::string(bits) + ": program \"" + ours + "\", reference \"" + reference + "\"");
}

template <typename Format>
void CheckFinite(std::string_view what, double value, Format format) {
  try {
    format();
  } catch (const model::Fault& fault) {
    if (std::isfinite(value) || fault.code() != model::FaultCode::kOverflow) {
      fuzz::Fail(what, "an unexpected fault: " + fault.MessageText());
    }
    return;
  }
  if (!std::isfinite(value)) fuzz::Fail(what, "a value that is not finite gave a text");
}

void CheckFormats(float single, double value) {
  CheckFinite("kind 1", single, [&] {
    std::string text;
    model::NumberToText(model::NumberTextKind::kAxisLabel, single, text);
    Compare("kind 1 differs from printf", single, text, AxisLabel(single));
  });
  CheckFinite("kind 2", single, [&] {
    std::string text;
    model::NumberToText(model::NumberTextKind::kResult, single, text);
    Compare("kind 2 differs from printf", single, text, ResultValue(single));
  });
  CheckFinite("single general", single, [&] {
    Compare("the general text of a single differs from printf", single,
            model::SingleGeneralText(single), General(single, 7));
  });
  CheckFinite("double general", value, [&] {
    Compare("the general text of a double differs from printf", value,
            model::DoubleGeneralText(value), General(value, 15));
  });
}

// A tab is no blank: it stays and keeps a text from being numeric.
std::string_view WithoutBlanks(std::string_view text) {
  while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
  while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
  return text;
}

// Returns the number read, if any.
std::optional<double> CheckParse(std::string_view text) {
  std::optional<double> parsed;
  bool overflow = false;
  try {
    parsed = model::ParseNumber(text);
  } catch (const model::Fault& fault) {
    if (fault.code() != model::FaultCode::kOverflow) {
      fuzz::Fail("ParseNumber raised an unexpected fault", fault.MessageText());
    }
    overflow = true;
  }
  const std::string trimmed(WithoutBlanks(text));
  char* end = nullptr;
  const double reference = std::strtod(trimmed.c_str(), &end);
  const bool whole = !trimmed.empty() && end == trimmed.c_str() + trimmed.size() &&
                     !std::isspace(static_cast<unsigned char>(trimmed.front()));
  if (parsed) {
    if (!whole || std::memcmp(&reference, &*parsed, sizeof reference) != 0) {
      fuzz::Fail("ParseNumber differs from strtod", trimmed);
    }
  } else if (overflow) {
    if (!whole || !std::isinf(reference)) fuzz::Fail("ParseNumber overflowed alone", trimmed);
  } else if (whole && trimmed.find_first_of("iInNxX") == std::string::npos) {
    fuzz::Fail("strtod reads all of a text that ParseNumber refuses", trimmed);
  }
  return parsed;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  if (const std::optional<double> value = CheckParse(text)) {
    if (std::fabs(*value) <= FLT_MAX) CheckFormats(static_cast<float>(*value), *value);
  }
  // The raw bytes as numbers reach the values no short text gives.
  if (size >= sizeof(double)) {
    float single;
    double value;
    std::memcpy(&single, data, sizeof single);
    std::memcpy(&value, data, sizeof value);
    CheckFormats(single, value);
  }
  return 0;
}
