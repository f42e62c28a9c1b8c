#pragma once

#include <string_view>

#include "model/session.h"
#include "toolkit/desktop.h"

namespace quenzo::output {

inline constexpr std::string_view kResultsFileFilter =
    "Quenzo 2 (*.res)|*.res|out files (*.out)|*.out|All Files (*.*)|*.*";

// The option buttons Option1 of the dialog, by index.
enum class ResultsOption : int { kSendToPrinter = 0, kSaveToFile = 1 };

// The dialog PrtResults. It is hidden, never destroyed, so the option chosen
// survives between uses.
struct PrtResults {
  ResultsOption option = ResultsOption::kSendToPrinter;
};

// CmdPrtResults ("OK"): with "Send to Printer" and no printer set up, shows
// the common fault message of a printer error. With "Save to File", asks for a file name and, when
// one is chosen (trimmed, not empty), writes the results file there under
// the wait cursor. The dialog stays open.
void ClickPrtResults(const PrtResults& dialog, const model::Session& session,
                     toolkit::Desktop& desktop);

}  // namespace quenzo::output
