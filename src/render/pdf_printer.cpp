#include "render/pdf_printer.h"

#include <QMarginsF>
#include <QPageLayout>
#include <QPageSize>

#include <string_view>
#include <utility>

#include "files/atomic_file.h"
#include "render/gui_application.h"

namespace quenzo::render {
namespace {

// Fine enough that a twip is never more than a dot.
constexpr int kDotsPerInch = 1440;
constexpr double kMarginInches = 0.25;

}  // namespace

PdfPrinter::PdfPrinter(std::string path) : path_(std::move(path)) {}

PdfPrinter::~PdfPrinter() { AbandonDocument(); }

QPagedPaintDevice& PdfPrinter::StartJob() {
  EnsureGuiApplication();
  bytes_.clear();
  buffer_ = std::make_unique<QBuffer>(&bytes_);
  buffer_->open(QIODevice::WriteOnly);
  writer_ = std::make_unique<QPdfWriter>(buffer_.get());
  writer_->setResolution(kDotsPerInch);
  writer_->setPageLayout(QPageLayout(
      QPageSize(QPageSize::Letter), QPageLayout::Portrait,
      QMarginsF(kMarginInches, kMarginInches, kMarginInches, kMarginInches), QPageLayout::Inch));
  writer_->setCreator(QStringLiteral("Quenzo"));
  return *writer_;
}

void PdfPrinter::FinishJob(bool sent) {
  writer_.reset();
  buffer_.reset();
  QByteArray bytes = std::exchange(bytes_, QByteArray());
  if (!sent) return;
  files::WriteFileAtomically(
      path_, std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
}

}  // namespace quenzo::render
