/*
 * Swaps imported readings into the session, first dropping the ignore list and project path held
 * until then.
 */
#include "files/imported_project.h"

#include <utility>

namespace quenzo::files {

void TakeImportedReadings(model::Session& session, LoadedDataPoints&& readings) {
  session.record.ignore_list.clear();
  session.project_file_path.clear();
  session.SetWindowTitle(std::string(model::kWindowTitle));
  LoadRecoveryGrid(session, std::move(readings));
}

}  // namespace quenzo::files
