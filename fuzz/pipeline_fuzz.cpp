// The whole analysis of any file: Open, the Compute Hydraulic Conductivity
// panel, Compute K/Plot, the results file and the details. A run that
// computed K writes no "inf" or "nan" in any text, and a clean run (no box
// shown, a falling line) has a finite K above zero.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "actions/click_compute_k.h"
#include "actions/select_tab.h"
#include "actions/menu_commands.h"
#include "model/plain_text.h"
#include "model/reset_project.h"
#include "output/details_text.h"
#include "output/results_file.h"
#include "scratch_files.h"
#include "toolkit/headless_desktop.h"

namespace {

using namespace quenzo;

// The free texts are echoed into the reports as typed, where "nan" or "inf"
// may stand in a name; only the texts the program makes are judged.
void ClearFreeTexts(model::ProjectRecord& record) {
  for (model::TextKey key : model::SiteIdKeys()) record.Text(key).clear();
  for (model::TextKey key : model::WellIdKeys()) record.Text(key).clear();
  for (model::TextKey key :
       {model::TextKey::TITLE0, model::TextKey::TITLE1, model::TextKey::TITLE2}) {
    record.Text(key).clear();
  }
}

void CheckNoNonFinite(std::string_view name, const std::string& text) {
  for (std::string_view word : {"inf", "nan"}) {
    if (model::ContainsIgnoringCase(text, word)) fuzz::Fail(name, text);
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string path = fuzz::ScratchPath("fuzzed");
  fuzz::WriteWholeFile(path, std::string_view(reinterpret_cast<const char*>(data), size));
  model::Session session;
  toolkit::HeadlessDesktop desktop;
  model::ResetProject(session);
  desktop.ScriptFileName(path);
  actions::OpenProjectOrInputFile(session, desktop);
  ClearFreeTexts(session.record);
  if (actions::SelectTab(session, desktop, model::Panel::kComputeConductivity).ending !=
      actions::Ending::kCompleted) {
    return 0;
  }
  actions::ClickComputeK(session, desktop);

  const model::ResultsSummary& summary = session.summary;
  if (summary.point_count == 0) return 0;
  const bool clean = desktop.Messages().empty() && summary.slope < 0;
  const std::string results_path = fuzz::ScratchPath("fuzzed.res");
  output::WriteResultsFile(session, results_path);
  CheckNoNonFinite("the results file holds a non-finite number", fuzz::ReadWholeFile(results_path));
  CheckNoNonFinite("the details hold a non-finite number",
                   output::DetailsText(summary, session.record));
  CheckNoNonFinite("the K label holds a non-finite number", session.computed_k_label);

  const double k = session.analysis.k_cm_per_s;
  if (clean && !(std::isfinite(k) && k > 0)) {
    fuzz::Fail("a clean run gave a K that is not finite and above zero",
               "K = " + std::to_string(k) + " cm/s");
  }
  return 0;
}
