#pragma once

#include <string>

namespace quenzo::testing {

// The C library's locale switched to one whose decimal separator is a comma
// (de_DE.UTF-8) for the object's lifetime, and back afterwards.
class CommaLocale {
 public:
  CommaLocale();
  ~CommaLocale();
  CommaLocale(const CommaLocale&) = delete;
  CommaLocale& operator=(const CommaLocale&) = delete;

  bool Active() const { return active_; }

 private:
  std::string previous_;
  bool active_ = false;
};

// The name of the locale, and whether the tests must have it: scripts/dev
// test generates it and sets QUENZO_REQUIRE_TEST_LOCALE, so there a missing
// locale fails the test instead of skipping it.
inline constexpr const char* kCommaLocaleName = "de_DE.UTF-8";
bool CommaLocaleRequired();

}  // namespace quenzo::testing

// Leaves the test when the locale is not installed: skipped on a developer's
// machine without it, failed where the tests must have it.
#define QUENZO_NEED_COMMA_LOCALE(locale)                                              \
  do {                                                                                \
    if (!(locale).Active()) {                                                         \
      if (::quenzo::testing::CommaLocaleRequired()) {                                 \
        FAIL() << ::quenzo::testing::kCommaLocaleName << " is not installed";         \
      }                                                                               \
      GTEST_SKIP() << ::quenzo::testing::kCommaLocaleName << " is not installed";     \
    }                                                                                 \
  } while (false)
