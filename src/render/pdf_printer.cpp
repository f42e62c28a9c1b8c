/*
 * Gives a PDF job its US Letter paper and, when the job ends, hands the finished bytes to the
 * atomic write at the printer's path.
 */
#include "render/pdf_printer.h"

#include <utility>

#include "files/atomic_file.h"

namespace quenzo::render {
namespace {

constexpr double kPaperWidth = 8.5 * 1440;
constexpr double kPaperHeight = 11 * 1440;
constexpr double kMargin = 0.25 * 1440;

}  // namespace

// In twips the paper is 12240 by 15840, which leaves 11520 by 15120 inside margins of 360.
Paper PdfFilePaper() {
  return {kPaperWidth,  kPaperHeight, kMargin, kMargin, kPaperWidth - 2 * kMargin,
          kPaperHeight - 2 * kMargin};
}

PdfPrinter::PdfPrinter(std::string path) : path_(std::move(path)) {}

Paper PdfPrinter::StartJob() { return PdfFilePaper(); }

void PdfPrinter::FinishJob(const std::string& pdf) { files::WriteFileAtomically(path_, pdf); }

}  // namespace quenzo::render
