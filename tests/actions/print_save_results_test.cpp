/*
 * Checks what the results dialog does for each of its three options: print, save to a results
 * file, or save as PDF. The fixture fills in a complete run, enters the conductivity panel and
 * computes K first, since the outputs read the results of that run. ClickPrtResults then takes the
 * option from a PrtResults value, asks for a file name where one is needed, and reports through
 * the ActionResult and the desktop's message boxes. Printed pages are recorded, so the PDF and the
 * paper output can be compared command by command.
 */
#include "actions/print_save_results.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "actions/click_compute_k.h"
#include "actions/select_tab.h"
#include "files/temporary_folder.h"
#include "model/outcome.h"
#include "model/session.h"
#include "support/complete_run.h"
#include "toolkit/headless_desktop.h"
#include "toolkit/recording_printer.h"

namespace quenzo::actions {
namespace {

using files::testing::ReadBytes;

class PrtResultsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    testing::FillCompleteRun(session_, desktop_);
    SelectTab(session_, desktop_, model::Panel::kComputeConductivity);
    ClickComputeK(session_, desktop_);
    // A box here would mean the run had failed, and the tests below count boxes from zero.
    ASSERT_TRUE(desktop_.Messages().empty());
  }

  files::testing::TemporaryFolder folder_;
  model::Session session_;
  toolkit::HeadlessDesktop desktop_;
  toolkit::RecordingPrinter printer_{11520, 15120};
};

TEST_F(PrtResultsTest, StartsOnSendToPrinterAndSavesOnlyWithSaveToFile) {
  PrtResults dialog;
  EXPECT_EQ(dialog.option, ResultsOption::kSendToPrinter);
  // Printing asks for no file name, so this one is left unused until the save further down takes
  // it.
  desktop_.ScriptFileName(folder_.File("never.res"));
  EXPECT_EQ(ClickPrtResults(dialog, session_, desktop_),
            (ActionResult{Ending::kStopped, model::kError, "482 Printer error"}));
  EXPECT_TRUE(desktop_.DialogFilters().empty());
  // No printer is set up: the printer fault, and the file is not written.
  ASSERT_EQ(desktop_.Messages().size(), 1u);
  EXPECT_EQ(desktop_.Messages()[0].text, "482 Printer error");
  EXPECT_TRUE(folder_.Names().empty());

  dialog.option = ResultsOption::kSaveToFile;
  EXPECT_EQ(ClickPrtResults(dialog, session_, desktop_), ActionResult{});
  ASSERT_EQ(desktop_.DialogFilters().size(), 1u);
  EXPECT_EQ(desktop_.DialogFilters()[0],
            "Quenzo 2 (*.res)|*.res|out files (*.out)|*.out|All Files (*.*)|*.*");
  // The saved report must match the fixture byte for byte, line ends included.
  EXPECT_EQ(ReadBytes(folder_.File("never.res")),
            ReadBytes(QUENZO_FIXTURE_DIR "/complete_run.res"));
  EXPECT_FALSE(desktop_.Waiting());
}

TEST_F(PrtResultsTest, ChosenNameIsTrimmedAndCancellingWritesNothing) {
  const PrtResults dialog{.option = ResultsOption::kSaveToFile};
  desktop_.ScriptFileName("  " + folder_.File("trimmed.res") + " ");
  EXPECT_EQ(ClickPrtResults(dialog, session_, desktop_), ActionResult{});
  EXPECT_EQ(folder_.Names(), std::set<std::string>{"trimmed.res"});

  std::filesystem::remove(folder_.File("trimmed.res"));
  // Blank after trimming counts as no name. The second call has nothing scripted, which the
  // desktop takes as a cancelled dialog.
  desktop_.ScriptFileName("   ");
  const ActionResult cancelled{Ending::kCancelled};
  EXPECT_EQ(ClickPrtResults(dialog, session_, desktop_), cancelled);  // a blank name
  EXPECT_EQ(ClickPrtResults(dialog, session_, desktop_), cancelled);  // cancelled
  // One dialog for the save and one for each of the two cancelled calls.
  EXPECT_EQ(desktop_.DialogFilters().size(), 3u);
  EXPECT_TRUE(folder_.Names().empty());
  EXPECT_TRUE(desktop_.Messages().empty());
}

TEST_F(PrtResultsTest, AFileThatCannotBeWrittenStopsWithTheFault) {
  // The cursor is set to waiting beforehand, so the check below shows that the action turns it off
  // itself even when writing fails.
  desktop_.SetWaitCursor(true);
  const ActionResult saved =
      SaveResultsFile(session_, desktop_, folder_.File("no-such-folder/run.res"));
  EXPECT_EQ(saved.ending, Ending::kStopped);
  EXPECT_EQ(saved.flag, model::kError);
  ASSERT_EQ(desktop_.Messages().size(), 1u);
  EXPECT_EQ(desktop_.Messages()[0].text, saved.message);
  EXPECT_FALSE(desktop_.Waiting());
  EXPECT_TRUE(folder_.Names().empty());
}

TEST_F(PrtResultsTest, SendToPrinterPrintsOnTheDefaultPrinterUnderTheWaitCursor) {
  desktop_.SetPrinter(&printer_);
  EXPECT_EQ(ClickPrtResults(PrtResults{}, session_, desktop_), ActionResult{});
  EXPECT_TRUE(desktop_.Messages().empty());
  EXPECT_TRUE(printer_.DocumentEnded());
  EXPECT_EQ(printer_.Pages().size(), 2u);
  EXPECT_FALSE(desktop_.Waiting());
}

// A printer of the desktop's own making that leaves what it recorded behind
// when the action is done with it.
class KeptPrinter : public toolkit::RecordingPrinter {
 public:
  explicit KeptPrinter(toolkit::RecordingPrinter& kept)
      : RecordingPrinter(11520, 15120), kept_(kept) {}
  // The action owns the printer through a unique_ptr and destroys it, so the destructor is the
  // last chance to copy the recording out. The assignment copies the RecordingPrinter part; kept_
  // must outlive this object.
  ~KeptPrinter() override { kept_ = *this; }

 private:
  toolkit::RecordingPrinter& kept_;
};

// Two recordings count as the same when the number of pages, the number of commands on each page
// and every command's kind, text, x1 and y1 agree in order. Other fields of a command are not
// compared.
bool SamePages(const toolkit::RecordingPrinter& a, const toolkit::RecordingPrinter& b) {
  if (a.Pages().size() != b.Pages().size()) return false;
  for (std::size_t i = 0; i < a.Pages().size(); ++i) {
    const auto& one = a.Pages()[i].Commands();
    const auto& other = b.Pages()[i].Commands();
    if (one.size() != other.size()) return false;
    for (std::size_t j = 0; j < one.size(); ++j) {
      if (one[j].kind != other[j].kind || one[j].text != other[j].text ||
          one[j].x1 != other[j].x1 || one[j].y1 != other[j].y1) {
        return false;
      }
    }
  }
  return true;
}

TEST_F(PrtResultsTest, SaveToPdfPrintsTheSamePagesOnThePdfPrinterOfTheChosenPath) {
  desktop_.SetPrinter(&printer_);
  // The paper print comes first, to give the pages that the PDF is held against.
  ClickPrtResults(PrtResults{}, session_, desktop_);

  std::vector<std::string> pdf_paths;
  toolkit::RecordingPrinter pdf(11520, 15120);
  desktop_.SetPdfPrinters([&](const std::string& path) {
    pdf_paths.push_back(path);
    return std::make_unique<KeptPrinter>(pdf);
  });
  desktop_.ScriptFileName(" /tmp/report.pdf ");
  EXPECT_EQ(ClickPrtResults(PrtResults{.option = ResultsOption::kSaveToPdf}, session_, desktop_),
            ActionResult{});
  EXPECT_EQ(desktop_.DialogFilters().back(), "PDF files (*.pdf)|*.pdf|All Files (*.*)|*.*");
  EXPECT_EQ(pdf_paths, std::vector<std::string>{"/tmp/report.pdf"});
  EXPECT_TRUE(pdf.DocumentEnded());
  EXPECT_TRUE(SamePages(pdf, printer_));
  EXPECT_TRUE(desktop_.Messages().empty());
  EXPECT_FALSE(desktop_.Waiting());

  // Cancelling the dialog makes no printer.
  EXPECT_EQ(ClickPrtResults(PrtResults{.option = ResultsOption::kSaveToPdf}, session_, desktop_),
            ActionResult{Ending::kCancelled});
  EXPECT_EQ(pdf_paths.size(), 1u);
}

TEST_F(PrtResultsTest, SaveToPdfOnADesktopWithoutPdfShowsThePrinterFault) {
  // A name is chosen, so the fault comes from the desktop having no PDF printers: SetPdfPrinters
  // was not called.
  desktop_.ScriptFileName("/tmp/report.pdf");
  EXPECT_EQ(ClickPrtResults(PrtResults{.option = ResultsOption::kSaveToPdf}, session_, desktop_),
            (ActionResult{Ending::kStopped, model::kError, "482 Printer error"}));
  ASSERT_EQ(desktop_.Messages().size(), 1u);
  EXPECT_EQ(desktop_.Messages()[0].text, "482 Printer error");
  EXPECT_FALSE(desktop_.Waiting());
}

}  // namespace
}  // namespace quenzo::actions
