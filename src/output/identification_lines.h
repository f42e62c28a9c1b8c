#pragma once

#include <string>
#include <string_view>

namespace quenzo::output {

// How the identification block of the results report joins several fields
// into one line. Every field is taken trimmed; "set" means not empty then.

// "city, state, zip", leaving out what is not set; a missing city is not
// made up for, so state and ZIP alone begin with ", ".
std::string PlaceLine(std::string_view city, std::string_view state, std::string_view zip);

// "LUST No. 123    UST Registration No. 456"; the UST number alone reads
// "UST Registration No.: 456".
std::string RegistrationLine(std::string_view lust_no, std::string_view ust_no);

// The professional's name and number, joined by ", " when both are set.
std::string ProfessionalText(std::string_view name, std::string_view number);

// The set ones among the three testers, joined by ", ".
std::string TestersText(std::string_view first, std::string_view second, std::string_view third);

}  // namespace quenzo::output
