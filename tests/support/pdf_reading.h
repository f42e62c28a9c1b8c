#pragma once

#include <initializer_list>
#include <string>

namespace quenzo::testing {

// Reading PDF files back with poppler-utils' pdfinfo and pdftotext.

// Whether both tools are installed.
bool HavePoppler();
// The output of a command, or nothing when it could not be run.
std::string CommandOutput(const std::string& command);
// The page count pdfinfo gives, or -1.
int PdfPageCount(const std::string& pdf);
// The text of every page laid out as on the page, pages ended by a form feed.
std::string PdfLayoutText(const std::string& pdf);
// Each part is found after the one before it.
void ExpectInOrder(const std::string& text, std::initializer_list<const char*> parts);

}  // namespace quenzo::testing
