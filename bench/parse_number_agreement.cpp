// Reads a great many generated texts with ParseNumber and with strtod in the
// C locale and stops at the first text on which they disagree, about being
// a number or about its double, bit for bit:
//   parse_number_agreement TEXTS [SEED]
// The texts are mostly decimals as readings are written, around the edges
// of ParseNumber's quick road (digit counts near 8, 16 and 19, values near
// 2^53, exponents near ±22, signs and blanks), and strings of the
// characters numbers are made of, in any order. Four threads share them.
#include <atomic>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <locale.h>
#include <mutex>
#include <optional>
#include <random>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "model/fault.h"
#include "model/numeric_text.h"

namespace {

using quenzo::model::Fault;
using quenzo::model::FaultCode;
using quenzo::model::ParseNumber;

class TextMaker {
 public:
  explicit TextMaker(std::uint64_t seed) : random_(seed) {}

  void Make(std::string& text) {
    text.clear();
    switch (Pick(8)) {
      case 0: Scrambled(text); break;
      case 1: NearExactLimit(text); break;
      default: Decimal(text); break;
    }
  }

 private:
  int Pick(int count) { return static_cast<int>(random_() % static_cast<std::uint64_t>(count)); }

  void Blanks(std::string& text) {
    if (Pick(8) == 0) text.append(static_cast<std::size_t>(1 + Pick(3)), ' ');
  }

  void Sign(std::string& text) {
    const int sign = Pick(6);
    if (sign == 0) text += '-';
    if (sign == 1) text += '+';
  }

  void Exponent(std::string& text) {
    if (Pick(3) != 0) return;
    text += Pick(2) == 0 ? 'e' : 'E';
    Sign(text);
    int exponent = Pick(10) == 0 ? Pick(700) : Pick(50);
    if (Pick(20) == 0) text.append(static_cast<std::size_t>(Pick(4)), '0');
    text += std::to_string(exponent);
  }

  // Digits the length of readings and past the quick road's 19, a point
  // anywhere or none, now and then a wrong character among them.
  void Decimal(std::string& text) {
    Blanks(text);
    Sign(text);
    const int length = 1 + (Pick(4) == 0 ? Pick(26) : Pick(17));
    std::string digits;
    for (int d = 0; d < length; ++d) digits += static_cast<char>('0' + Pick(10));
    if (Pick(10) == 0) digits.insert(0, static_cast<std::size_t>(1 + Pick(6)), '0');
    const int point = Pick(static_cast<int>(digits.size()) + 2) - 1;  // -1: no point
    if (point >= 0) digits.insert(static_cast<std::size_t>(point), 1, '.');
    if (digits == ".") digits = ".5";
    if (Pick(40) == 0) {
      static constexpr char kWrong[] = "/:.,eE+- \t\x80x";
      digits[static_cast<std::size_t>(Pick(static_cast<int>(digits.size())))] =
          kWrong[Pick(sizeof kWrong - 1)];
    }
    text += digits;
    Exponent(text);
    Blanks(text);
  }

  // Whole numbers around 2^53 and around the powers of ten, with a point
  // moved into them and exponents at the edge of the exact powers.
  void NearExactLimit(std::string& text) {
    Sign(text);
    static constexpr std::uint64_t kLimits[] = {9007199254740992ULL, 10000000ULL, 100000000ULL,
                                                9999999999999999ULL, 18446744073709551615ULL,
                                                1000000000000000000ULL};
    const std::uint64_t base = kLimits[Pick(std::size(kLimits))];
    const std::uint64_t near = base + static_cast<std::uint64_t>(Pick(7)) - 3;
    std::string digits = std::to_string(near);
    if (Pick(2) == 0) {
      digits.insert(static_cast<std::size_t>(Pick(static_cast<int>(digits.size()) + 1)), 1, '.');
    }
    text += digits;
    if (Pick(2) == 0) {
      text += 'e';
      text += std::to_string(Pick(60) - 30);
    }
  }

  // Characters of numbers in any order: most of these are not numbers.
  void Scrambled(std::string& text) {
    static constexpr char kAlphabet[] = "0123456789012345.eE+- ";
    const int length = Pick(24);
    for (int c = 0; c < length; ++c) text += kAlphabet[Pick(sizeof kAlphabet - 1)];
  }

  std::mt19937_64 random_;
};

std::string_view WithoutBlanks(std::string_view text) {
  while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
  while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
  return text;
}

// A description of the disagreement, or nothing when the two agree.
std::optional<std::string> Disagreement(const std::string& text, locale_t c_locale,
                                        std::uint64_t& numbers) {
  std::optional<double> parsed;
  bool overflow = false;
  try {
    parsed = ParseNumber(text);
  } catch (const Fault& fault) {
    if (fault.code() != FaultCode::kOverflow) return "an unexpected fault";
    overflow = true;
  }
  const std::string trimmed(WithoutBlanks(text));
  char* end = nullptr;
  const double reference = strtod_l(trimmed.c_str(), &end, c_locale);
  // strtod reads "+-", "inf", "nan" and hexadecimal, which are no numbers here.
  const bool whole = !trimmed.empty() && end == trimmed.c_str() + trimmed.size() &&
                     std::string_view("0123456789.+-").find(trimmed.front()) != std::string_view::npos &&
                     trimmed.find_first_of("iInNxXpP") == std::string::npos;
  if (overflow) {
    if (!whole || !std::isinf(reference)) return std::string("overflow where strtod reads a number");
    return std::nullopt;
  }
  if (parsed.has_value() != whole) {
    return std::string(parsed ? "numeric, strtod disagrees" : "not numeric, strtod reads it all");
  }
  if (!parsed) return std::nullopt;
  ++numbers;
  if (std::memcmp(&*parsed, &reference, sizeof reference) != 0) {
    char values[96];
    std::snprintf(values, sizeof values, "%a instead of %a", *parsed, reference);
    return std::string(values);
  }
  return std::nullopt;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2 || argc > 3) {
    std::fprintf(stderr, "usage: parse_number_agreement TEXTS [SEED]\n");
    return 2;
  }
  const std::uint64_t texts = std::strtoull(argv[1], nullptr, 10);
  const std::uint64_t seed = argc == 3 ? std::strtoull(argv[2], nullptr, 10) : 1;
  constexpr int kThreads = 4;
  std::mutex report;
  std::atomic<bool> failed = false;
  std::vector<std::uint64_t> numeric(kThreads, 0);
  std::vector<std::thread> threads;
  for (int thread = 0; thread < kThreads; ++thread) {
    threads.emplace_back([&, thread] {
      const locale_t c_locale = newlocale(LC_ALL_MASK, "C", nullptr);
      TextMaker maker(seed * kThreads + static_cast<std::uint64_t>(thread));
      std::string text;
      std::uint64_t numbers = 0;
      for (std::uint64_t n = static_cast<std::uint64_t>(thread); n < texts; n += kThreads) {
        maker.Make(text);
        if (const std::optional<std::string> problem =
                Disagreement(text, c_locale, numbers)) {
          const std::lock_guard lock(report);
          std::fprintf(stderr, "\"%s\": %s\n", text.c_str(), problem->c_str());
          failed = true;
          break;
        }
        if (n % (1 << 20) == 0 && failed) break;
      }
      numeric[static_cast<std::size_t>(thread)] = numbers;
      freelocale(c_locale);
    });
  }
  for (std::thread& thread : threads) thread.join();
  if (failed) return 1;
  std::uint64_t numbers = 0;
  for (std::uint64_t count : numeric) numbers += count;
  std::printf("%llu texts, %llu of them numbers: ParseNumber and strtod agree on all\n",
              static_cast<unsigned long long>(texts), static_cast<unsigned long long>(numbers));
  return 0;
}
