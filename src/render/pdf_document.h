#pragma once

#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "render/paper.h"
#include "render/pdf_fonts.h"

namespace quenzo::render {

// A PDF file put together page by page: each page's content stream is
// compressed as soon as the page is done, so that tens of thousands of pages
// never wait in memory as drawings, and the compressing is done on the
// pool, a batch of pages at a time, while the next pages are drawn. The
// fonts the pages used follow at the end, embedded. The file is the same
// whatever the threads did.
class PdfDocument {
 public:
  // Pages of the paper's size, the content's twips starting at its printable
  // area's top-left corner.
  explicit PdfDocument(const Paper& paper);
  // Waits for the batches still being compressed.
  ~PdfDocument();
  PdfDocument(const PdfDocument&) = delete;
  PdfDocument& operator=(const PdfDocument&) = delete;

  // What every page's content begins with: the page's twips turned into
  // the PDF's points.
  const std::string& PageStart() const { return page_start_; }
  // A page's content, which begins with PageStart().
  void AddPage(std::string content);
  // The whole file, with the fonts of every page; the document is done with.
  std::string Finish(PdfFonts& fonts);

 private:
  int NewObject();
  void StartObject(int number);
  void AddStream(int number, const std::string& dictionary, const char* data, std::size_t size);
  // Compresses the pages waiting, on the pool.
  void StartBatch();
  // Sets down the pages compressed by the oldest batch.
  void TakeOldestBatch();

  std::string file_;
  std::vector<std::size_t> offsets_;  // of each object, by number less one
  std::vector<int> pages_;
  std::vector<std::string> batch_;  // pages waiting to be compressed
  // A batch of pages compressed in place on the pool.
  struct Compressing;
  // Oldest first.
  std::deque<std::unique_ptr<Compressing>> compressing_;
  std::string page_start_;
  std::string media_box_;
  int pages_object_;
  int resources_object_;
};

}  // namespace quenzo::render
