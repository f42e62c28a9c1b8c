/*
 * Builds a PDF file in one string, noting each object's byte offset for the cross-reference table.
 * Pages gather in a batch, which is compressed on the TBB pool and taken back oldest first, so
 * that only the calling thread writes to the file text and the pages keep their order. Finish
 * flushes the batches, writes the objects whose numbers were reserved earlier, and moves the text
 * out, so no page can follow it.
 */
#include "render/pdf_document.h"

#include <oneapi/tbb/task_group.h>

#include <QByteArray>

#include <charconv>
#include <cstdio>
#include <new>

namespace quenzo::render {
namespace {

// Fast rather than small: the report of a long table is tens of thousands
// of pages of much the same lines, which the fastest level already packs to
// a fraction.
constexpr int kCompressionLevel = 1;
constexpr std::size_t kBatchPages = 64;
// Batches compressed at once; more wait for the oldest to finish.
constexpr std::size_t kBatchesAtOnce = 4;

// A zlib stream, as FlateDecode reads it.
std::string Compressed(const std::string& bytes) {
  const QByteArray packed = qCompress(reinterpret_cast<const uchar*>(bytes.data()),
                                      static_cast<qsizetype>(bytes.size()), kCompressionLevel);
  // qCompress gives nothing when it runs out of memory.
  if (packed.size() < 4) throw std::bad_alloc();
  // It puts the length in front of the zlib stream.
  return std::string(packed.constData() + 4, static_cast<std::size_t>(packed.size() - 4));
}

// With '.' whatever the locale.
std::string Points(double twips) {
  // The shortest digits that read back as the same number: 1440 twips give "72".
  char text[32];
  const auto [end, error] = std::to_chars(text, text + sizeof text, twips / 20);
  return std::string(text, end);
}

std::string Reference(int number) { return std::to_string(number) + " 0 R"; }

}  // namespace

PdfDocument::PdfDocument(const Paper& paper) {
  file_ = "%PDF-1.4\n%\xE2\xE3\xCF\xD3\n";
  // The catalog has to be the first object, as the trailer names it as 1 0 R. The page tree and
  // the resources only get their numbers here: each page refers to them, but what they hold is
  // known in Finish.
  const int catalog = NewObject();
  pages_object_ = NewObject();
  resources_object_ = NewObject();
  StartObject(catalog);
  file_ += "<< /Type /Catalog /Pages " + Reference(pages_object_) + " >>\nendobj\n";
  // A twip is 0.05 points, and the minus sign turns y downwards, as PDF counts from the bottom.
  // With a height of 16840 and a printable top of 240, the origin is at (16840 - 240) / 20 = 830
  // points, and y = 200 lands at 820.
  page_start_ = "0.05 0 0 -0.05 " + Points(paper.printable_left) + " " +
                Points(paper.height - paper.printable_top) + " cm\n";
  media_box_ = "[0 0 " + Points(paper.width) + " " + Points(paper.height) + "]";
}

// Numbers begin at 1. The offset stays 0 until StartObject, so a number taken here must be started
// before the cross-reference table is written.
int PdfDocument::NewObject() {
  offsets_.push_back(0);
  return static_cast<int>(offsets_.size());
}

void PdfDocument::StartObject(int number) {
  // The offset is the file's present length, so the object's text must follow at once, with no
  // other object begun in between.
  offsets_[static_cast<std::size_t>(number - 1)] = file_.size();
  file_ += std::to_string(number) + " 0 obj\n";
}

void PdfDocument::AddStream(int number, const std::string& dictionary, const char* data,
                            std::size_t size) {
  StartObject(number);
  file_ += "<< " + dictionary + " /Length " + std::to_string(size) + " >>\nstream\n";
  file_.append(data, size);
  file_ += "\nendstream\nendobj\n";
}

void PdfDocument::AddPage(std::string content) {
  batch_.push_back(std::move(content));
  if (batch_.size() == kBatchPages) StartBatch();
}

// Kept on the heap, so that the pages stay put for the task that points at them while the deque
// grows and shrinks.
struct PdfDocument::Compressing {
  std::vector<std::string> pages;
  oneapi::tbb::task_group group;
};

PdfDocument::~PdfDocument() {
  for (const std::unique_ptr<Compressing>& batch : compressing_) {
    try {
      // A task group must be waited for before it is destroyed, and its task still writes to the
      // batch's pages.
      batch->group.wait();
    } catch (...) {
      // The document is given up: what went wrong was raised before.
    }
  }
}

void PdfDocument::StartBatch() {
  // Bounds the pages held in memory: at most 4 × 64 = 256 in compression, besides the batch being
  // filled.
  if (compressing_.size() == kBatchesAtOnce) TakeOldestBatch();
  auto batch = std::make_unique<Compressing>();
  batch->pages = std::move(batch_);
  // A moved-from vector holds nothing certain, so it is emptied before the next page goes in.
  batch_.clear();
  batch->group.run([pages = &batch->pages] {
    for (std::string& page : *pages) page = Compressed(page);
  });
  compressing_.push_back(std::move(batch));
}

void PdfDocument::TakeOldestBatch() {
  const std::unique_ptr<Compressing> batch = std::move(compressing_.front());
  compressing_.pop_front();
  // An exception thrown while compressing comes out of this wait, on the calling thread.
  batch->group.wait();
  for (const std::string& stream : batch->pages) {
    const int contents = NewObject();
    AddStream(contents, "/Filter /FlateDecode", stream.data(), stream.size());
    const int page = NewObject();
    StartObject(page);
    file_ += "<< /Type /Page /Parent " + Reference(pages_object_) + " /MediaBox " + media_box_ +
             " /Resources " + Reference(resources_object_) + " /Contents " + Reference(contents) +
             " >>\nendobj\n";
    pages_.push_back(page);
  }
}

std::string PdfDocument::Finish(PdfFonts& fonts) {
  // The last batch may be short: 130 pages make two of 64 and one of 2.
  if (!batch_.empty()) StartBatch();
  while (!compressing_.empty()) TakeOldestBatch();
  StartObject(resources_object_);
  std::string font_list;
  std::vector<int> font_objects;
  for (int face = 0; face < fonts.Count(); ++face) {
    // Only reserves the number, since the resources object is still being written; the font itself
    // is started in the next loop.
    const int font = NewObject();
    font_objects.push_back(font);
    font_list += "/F" + std::to_string(face + 1) + " " + Reference(font) + " ";
  }
  file_ += "<< /ProcSet [/PDF /Text] /Font << " + font_list + ">> >>\nendobj\n";
  for (int face = 0; face < fonts.Count(); ++face) {
    const PdfFontFace& font = fonts.Face(face);
    const int descriptor = NewObject();
    const int font_file = NewObject();
    StartObject(font_objects[static_cast<std::size_t>(face)]);
    file_ += "<< /Type /Font /Subtype /TrueType /BaseFont /" + font.PostScriptName() +
             " /FirstChar 32 /LastChar 255 /Widths " + font.Widths() +
             " /Encoding /WinAnsiEncoding /FontDescriptor " + Reference(descriptor) +
             " >>\nendobj\n";
    StartObject(descriptor);
    file_ += "<< /Type /FontDescriptor /FontName /" + font.PostScriptName() + " " +
             font.DescriptorEntries() + " /FontFile2 " + Reference(font_file) + " >>\nendobj\n";
    const QByteArray font_bytes = font.FontFile();
    const std::string packed = Compressed(font_bytes.toStdString());
    // Length1 is the size of the font file before compression.
    AddStream(font_file, "/Filter /FlateDecode /Length1 " + std::to_string(font_bytes.size()),
              packed.data(), packed.size());
  }
  StartObject(pages_object_);
  file_ += "<< /Type /Pages /Count " + std::to_string(pages_.size()) + " /Kids [";
  for (const int page : pages_) file_ += Reference(page) + " ";
  file_ += "] >>\nendobj\n";
  const int info = NewObject();
  StartObject(info);
  file_ += "<< /Creator (Quenzo) /Producer (Quenzo) >>\nendobj\n";

  const std::size_t xref = file_.size();
  file_ += "xref\n0 " + std::to_string(offsets_.size() + 1) + "\n0000000000 65535 f \n";
  for (const std::size_t offset : offsets_) {
    char entry[24];
    // A reader finds entries by position, so each must be exactly 20 bytes, the blank before the
    // line feed included. The catalog, after 15 bytes of header, gets "0000000015 00000 n ".
    std::snprintf(entry, sizeof entry, "%010zu 00000 n \n", offset);
    file_ += entry;
  }
  file_ += "trailer\n<< /Size " + std::to_string(offsets_.size() + 1) + " /Root 1 0 R /Info " +
           Reference(info) + " >>\nstartxref\n" + std::to_string(xref) + "\n%%EOF\n";
  return std::move(file_);
}

}  // namespace quenzo::render
