/*
 * Cuts a session's ties to its template's marks, file and title, then hands the readings to its
 * grid.
 */
#include "import/imported_project.h"

#include <utility>

namespace quenzo::import {

void TakeImportedReadings(model::Session& session, files::LoadedDataPoints&& readings) {
  session.record.ignore_list.clear();
  session.project_file_path.clear();
  session.SetWindowTitle(std::string(model::kWindowTitle));
  LoadRecoveryGrid(session, std::move(readings));
}

}  // namespace quenzo::import
