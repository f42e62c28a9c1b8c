/*
 * Switches the whole process's locale and restores it from a copied name, as a later setlocale may
 * overwrite the string it returned.
 */
#include "support/comma_locale.h"

#include <clocale>
#include <cstdlib>

namespace quenzo::testing {

CommaLocale::CommaLocale() : previous_(std::setlocale(LC_ALL, nullptr)) {
  active_ = std::setlocale(LC_ALL, kCommaLocaleName) != nullptr;
}

CommaLocale::~CommaLocale() { std::setlocale(LC_ALL, previous_.c_str()); }

bool CommaLocaleRequired() {
  // A variable set to nothing counts as unset.
  const char* required = std::getenv("QUENZO_REQUIRE_TEST_LOCALE");
  return required != nullptr && *required != '\0';
}

}  // namespace quenzo::testing
