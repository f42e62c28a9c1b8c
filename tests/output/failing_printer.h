#pragma once

#include <string_view>

#include "model/fault.h"
#include "toolkit/recording_printer.h"

namespace quenzo::testing {

// Fails a job the way a printer that goes away mid-job does: its n-th text
// printed at the current position raises the fault given. The recording
// printer's pages are a letter page's printable area, more or less.
class FailingPrinter : public toolkit::RecordingPrinter {
 public:
  FailingPrinter(int failing_text, model::FaultCode code)
      : RecordingPrinter(11520, 15120), failing_text_(failing_text), code_(code) {}
  void Print(std::string_view text, bool end_line) override {
    if (++texts_ == failing_text_) throw model::Fault(code_);
    RecordingPrinter::Print(text, end_line);
  }
  // The texts printed so far, the failing one too.
  int Texts() const { return texts_; }

 private:
  int failing_text_;
  model::FaultCode code_;
  int texts_ = 0;
};

}  // namespace quenzo::testing
