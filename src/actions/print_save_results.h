#pragma once

#include <string_view>

#include "actions/action_result.h"
#include "model/session.h"
#include "toolkit/desktop.h"

namespace quenzo::actions {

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
// the common fault message of a printer error and stops. With "Save to
// File", asks for a file name (a cancelled dialog or a blank name cancels)
// and writes the results file there under the wait cursor; a file that
// cannot be written stops it with the fault's message. The dialog stays
// open.
ActionResult ClickPrtResults(const PrtResults& dialog, const model::Session& session,
                             toolkit::Desktop& desktop);

// The writing of that Save, to a path already chosen.
ActionResult SaveResultsFile(const model::Session& session, toolkit::Desktop& desktop,
                             const std::string& path);

}  // namespace quenzo::actions
