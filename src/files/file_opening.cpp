#include "files/file_opening.h"

#include <array>
#include <optional>

#include "files/field_reader.h"
#include "files/legacy_input_file.h"
#include "files/project_file_format.h"
#include "files/project_file_reader.h"
#include "model/common_fault.h"
#include "model/fault.h"
#include "model/plain_text.h"
#include "model/reset_project.h"

namespace quenzo::files {
namespace {

constexpr std::string_view kNotRecognised =
    "The file selected does not appear to be a QUENZO input file.";

// The rest of the decision once line 1 holds no magic text: lines 2 to 5
// must exist and line 5 must name Le. Returns whether the file was taken.
bool OpenLegacyInputFile(model::Session& session, toolkit::Desktop& desktop,
                         const std::string& path, FieldReader& reader, std::string first_line) {
  std::array<std::string, 4> lines{std::move(first_line)};
  for (std::size_t line = 1; line < lines.size(); ++line) {
    if (reader.AtEnd()) return false;
    lines[line] = reader.ReadLine();
  }
  if (reader.AtEnd()) return false;
  if (!model::ContainsIgnoringCase(reader.ReadLine(), " Le ")) return false;

  model::ResetProject(session, desktop);
  model::ProjectRecord& record = session.record;
  record.Text(model::TextKey::TITLE0) = model::Trimmed(lines[0]);
  record.Text(model::TextKey::RPNAME) = model::Trimmed(lines[1]);
  record.Text(model::TextKey::RPJOBNUM) = model::Trimmed(lines[2]);
  record.Text(model::TextKey::WELLLABEL) = model::Trimmed(lines[3]);
  ReadLegacyInputFile(session, desktop, path, reader);
  return true;
}

}  // namespace

bool OpenProjectOrInputFile(model::Session& session, toolkit::Desktop& desktop) {
  const std::string path = model::Trimmed(desktop.OpenFileDialog(kProjectFileFilter));
  if (path.empty()) return false;

  std::optional<FieldReader> reader;
  try {
    reader.emplace(FieldReader::Open(path));
  } catch (const model::Fault& fault) {
    model::ReportFault(desktop, fault);
    return false;
  }
  // An empty file has no first line, like a file of fewer than five lines.
  if (!reader->AtEnd()) {
    std::string first_line = reader->ReadLine();
    if (model::ContainsIgnoringCase(first_line, kProjectFileMagic)) {
      ReadProjectFile(session, desktop, path, *reader);
      return true;
    }
    if (OpenLegacyInputFile(session, desktop, path, *reader, std::move(first_line))) return true;
  }
  desktop.MessageBox(kNotRecognised, toolkit::Buttons::kOk);
  return false;
}

}  // namespace quenzo::files
