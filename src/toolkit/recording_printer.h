#pragma once

#include <vector>

#include "toolkit/canvas.h"
#include "toolkit/page_printer.h"
#include "toolkit/recording_canvas.h"

namespace quenzo::toolkit {

// A printer that keeps every page drawn on it, for tests: each page is a
// recording canvas the size of the printable area, measuring text with
// fixed metrics. A new page begins in the font in use, so each page after
// the first opens with that font's command.
class RecordingPrinter : public PagePrinter {
 public:
  RecordingPrinter(double printable_width, double printable_height, FixedTextMetrics metrics = {});

  const std::vector<RecordingCanvas>& Pages() const { return pages_; }
  bool DocumentEnded() const { return document_ended_; }
  bool DocumentAbandoned() const { return document_abandoned_; }

  void NewPage() override;
  void EndDocument() override { document_ended_ = true; }
  void AbandonDocument() override { document_abandoned_ = true; }

 protected:
  RecordingCanvas& Page() override { return pages_.back(); }
  const RecordingCanvas& Page() const override { return pages_.back(); }

 private:
  double width_;
  double height_;
  FixedTextMetrics metrics_;
  std::vector<RecordingCanvas> pages_;
  bool document_ended_ = false;
  bool document_abandoned_ = false;
};

}  // namespace quenzo::toolkit
