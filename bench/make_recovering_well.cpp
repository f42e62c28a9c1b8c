// Writes the benchmarks' project file: make_recovering_well READINGS PATH.
#include <charconv>
#include <iostream>
#include <string_view>

#include "support/recovering_well.h"

// Exits with 2 for wrong arguments, 1 when the project writer returns a message, and 0 otherwise.
int main(int argc, char** argv) {
  int readings = 0;
  if (argc == 3) {
    const std::string_view text = argv[1];
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), readings);
    // Text left after the number counts as an error too: "10x" parses as 10 but is reset to 0,
    // which brings up the usage line.
    if (error != std::errc() || end != text.data() + text.size()) readings = 0;
  }
  if (readings <= 0) {
    std::cerr << "usage: make_recovering_well READINGS PATH\n";
    return 2;
  }
  const std::string message = quenzo::bench::WriteRecoveringWellProject(argv[2], readings);
  if (!message.empty()) {
    std::cerr << argv[2] << ": " << message << '\n';
    return 1;
  }
  return 0;
}
