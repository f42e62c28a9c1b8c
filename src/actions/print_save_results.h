#pragma once

#include <string_view>

#include "actions/action_result.h"
#include "model/session.h"
#include "toolkit/desktop.h"

namespace quenzo::actions {

inline constexpr std::string_view kResultsFileFilter =
    "Quenzo 2 (*.res)|*.res|out files (*.out)|*.out|All Files (*.*)|*.*";
inline constexpr std::string_view kPdfFileFilter = "PDF files (*.pdf)|*.pdf|All Files (*.*)|*.*";

// The option buttons Option1 of the dialog, by index.
enum class ResultsOption : int { kSendToPrinter = 0, kSaveToFile = 1, kSaveToPdf = 2 };

// The dialog PrtResults. It is hidden, never destroyed, so the option chosen
// survives between uses.
struct PrtResults {
  ResultsOption option = ResultsOption::kSendToPrinter;
};

// CmdPrtResults ("OK"), under the wait cursor. "Send to Printer" prints the
// report on the default printer, asking first when it has more than 50
// pages (No cancels and sends nothing); with none set up, or a printer
// failing in the job, it stops with the common fault message of a printer
// error. "Save
// to File" asks for a file name (a cancelled dialog or a blank name cancels)
// and writes the results file there; a file that cannot be written stops it
// with the fault's message. "Save to PDF" asks likewise and writes there the
// very pages the printer would get, or nothing when it fails. A fault that
// ended one step of a print while the rest went on completes it with that
// message. The dialog stays open.
ActionResult ClickPrtResults(const PrtResults& dialog, const model::Session& session,
                             toolkit::Desktop& desktop);

// The printed report on the given printer under the wait cursor, the pages
// Send to Printer would send (a preview's printer, say), asking nothing; no
// printer gives the printer fault.
ActionResult PrintReportOn(const model::Session& session, toolkit::Desktop& desktop,
                           toolkit::Printer* printer);

// The writing of that Save, to a path already chosen.
ActionResult SaveResultsFile(const model::Session& session, toolkit::Desktop& desktop,
                             const std::string& path);

}  // namespace quenzo::actions
