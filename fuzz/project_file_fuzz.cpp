// The project-file reader on any bytes after the first line, then a save,
// a reopen and a second save that must give the same bytes.
#include <cstddef>
#include <cstdint>
#include <string>

#include "files/field_reader.h"
#include "files/project_file_reader.h"
#include "model/reset_project.h"
#include "save_round_trip.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace quenzo;
  model::Session session;
  model::ResetProject(session);
  files::FieldReader reader(std::string(reinterpret_cast<const char*>(data), size));
  files::ReadProjectFile(session, "fuzzed.qz2", reader);
  fuzz::CheckSaveReopenSave(session);
  return 0;
}
