/*
 * Builds a project from a template file and a delimited export. The template is opened first
 * because its units decide how the export is read, and the new readings go into the session only
 * once the export has been read without a problem. A failure with the export therefore leaves the
 * template open in the session with its own readings.
 */
#include "actions/import_readings.h"

#include <utility>

#include "actions/menu_commands.h"
#include "actions/shown_messages.h"
#include "files/field_reader.h"
#include "import/imported_project.h"
#include "model/fault.h"
#include "model/units.h"

namespace quenzo::actions {

ActionResult ImportReadings(model::Session& session, toolkit::Desktop& desktop,
                            const std::string& template_path, const std::string& export_path,
                            const import::ImportChoices& choices,
                            std::optional<import::ImportReport>& report) {
  // Cleared first, so that every early return leaves it empty.
  report.reset();
  ActionResult opened = OpenFile(session, desktop, template_path);
  if (opened.ending != Ending::kCompleted) {
    // The box said what went wrong; the ending also says with which file.
    opened.message = "Template " + template_path + ": " + opened.message;
    return opened;
  }
  import::ImportChoices in_project_units = choices;
  in_project_units.time_unit =
      model::TimeUnitAt(session.record.Choice(model::ChoiceKey::TIMEUNITS));
  in_project_units.level_unit =
      model::LengthUnitAt(session.record.Choice(model::ChoiceKey::WATERUNITS));

  // Declared outside the try because Rest() is called after it.
  std::optional<files::FieldReader> bytes;
  try {
    bytes.emplace(files::FieldReader::Open(export_path));
  } catch (const model::Fault& fault) {
    const model::Outcome reported = ReportFault(desktop, fault);
    return {Ending::kStopped, model::kError, reported.message};
  }
  import::ImportedReadings imported = import::ReadDelimitedExport(bytes->Rest(), in_project_units);
  if (!imported.problem.empty()) {
    desktop.MessageBox(imported.problem, toolkit::Buttons::kOk);
    return {Ending::kStopped, model::kError, imported.problem};
  }
  import::TakeImportedReadings(session, std::move(imported.readings));
  report = std::move(imported.report);
  // The template's own ending is returned, so a warning from reading it is kept.
  return opened;
}

}  // namespace quenzo::actions
