#pragma once

#include <string_view>

#include "model/fault.h"
#include "toolkit/recording_printer.h"

namespace quenzo::testing {

// What a failing printer counts to its failing step.
enum class FailingStep { kText, kLine };

// Fails a job the way a printer that goes away mid-job does: its n-th text
// printed at the current position (or its n-th line) raises the fault given.
// The recording printer's pages are a letter page's printable area, more or
// less.
class FailingPrinter : public toolkit::RecordingPrinter {
 public:
  FailingPrinter(int failing_step, model::FaultCode code, FailingStep step = FailingStep::kText)
      : RecordingPrinter(11520, 15120), failing_step_(failing_step), code_(code), step_(step) {}
  void Print(std::string_view text, bool end_line) override {
    ++texts_;
    if (step_ == FailingStep::kText && texts_ == failing_step_) throw model::Fault(code_);
    RecordingPrinter::Print(text, end_line);
  }
  void Line(double x1, double y1, double x2, double y2) override {
    ++lines_;
    if (step_ == FailingStep::kLine && lines_ == failing_step_) throw model::Fault(code_);
    RecordingPrinter::Line(x1, y1, x2, y2);
  }
  // The texts printed so far, the failing one too.
  int Texts() const { return texts_; }

 private:
  int failing_step_;
  model::FaultCode code_;
  FailingStep step_;
  int texts_ = 0;
  int lines_ = 0;
};

}  // namespace quenzo::testing
