// Opening any bytes as the Open command does, which mostly takes the older
// input layout from the seeds; whatever the file left in the project must
// then save, reopen and save to the same bytes.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "actions/menu_commands.h"
#include "model/reset_project.h"
#include "save_round_trip.h"
#include "scratch_files.h"
#include "toolkit/headless_desktop.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace quenzo;
  const std::string path = fuzz::ScratchPath("fuzzed.in");
  fuzz::WriteWholeFile(path, std::string_view(reinterpret_cast<const char*>(data), size));
  model::Session session;
  toolkit::HeadlessDesktop desktop;
  model::ResetProject(session);
  desktop.ScriptFileName(path);
  actions::OpenProjectOrInputFile(session, desktop);
  fuzz::CheckSaveReopenSave(session);
  return 0;
}
