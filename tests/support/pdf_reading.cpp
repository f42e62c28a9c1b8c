/*
 * Runs shell commands and collects their standard output, on which the PDF helpers build;
 * ExpectInOrder then checks text such as theirs.
 */
#include "support/pdf_reading.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdio>

namespace quenzo::testing {

std::string CommandOutput(const std::string& command) {
  std::string output;
  // Error output is dropped, so a failing tool shows up only as missing text.
  FILE* pipe = popen((command + " 2>/dev/null").c_str(), "r");
  if (pipe == nullptr) return output;
  std::array<char, 4096> buffer;
  while (const std::size_t read = fread(buffer.data(), 1, buffer.size(), pipe)) {
    output.append(buffer.data(), read);
  }
  pclose(pipe);
  return output;
}

bool HavePoppler() { return !CommandOutput("command -v pdftotext pdfinfo").empty(); }

int PdfPageCount(const std::string& pdf) {
  const std::string info = CommandOutput("pdfinfo '" + pdf + "'");
  const std::size_t at = info.find("Pages:");
  // stoi skips the padding after the label and stops at the line's end.
  return at == std::string::npos ? -1 : std::stoi(info.substr(at + 6));
}

std::string PdfLayoutText(const std::string& pdf) {
  return CommandOutput("pdftotext -layout '" + pdf + "' -");
}

void ExpectInOrder(const std::string& text, std::initializer_list<const char*> parts) {
  std::size_t from = 0;
  for (const char* part : parts) {
    const std::size_t at = text.find(part, from);
    ASSERT_NE(at, std::string::npos) << part << " after offset " << from << " in\n" << text;
    // One past the match's start, so the same part listed twice needs two occurrences, though they
    // may overlap.
    from = at + 1;
  }
}

}  // namespace quenzo::testing
