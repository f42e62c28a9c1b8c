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

enum class FileKind { kProject, kLegacyInput, kNotRecognised };

// Tells the file's kind from its first line, or from its first five lines,
// and loads the rest only for a file that is taken: a large file of some
// other kind is refused without being read whole. Leaves the reader at line
// 2 of a project file or at line 6 of an older input file, with lines 1 to 4
// kept for the latter.
FileKind Recognise(FieldReader& reader, std::array<std::string, 4>& lines) {
  // An empty file has no first line, like a file of fewer than five lines.
  if (reader.AtEnd()) return FileKind::kNotRecognised;
  lines[0] = reader.ReadLine();
  if (model::ContainsIgnoringCase(lines[0], kProjectFileMagic)) {
    reader.LoadRest();
    return FileKind::kProject;
  }
  reader.LoadLines(5);
  for (std::size_t line = 1; line < lines.size(); ++line) {
    if (reader.AtEnd()) return FileKind::kNotRecognised;
    lines[line] = reader.ReadLine();
  }
  if (reader.AtEnd()) return FileKind::kNotRecognised;
  if (!model::ContainsIgnoringCase(reader.ReadLine(), " Le ")) return FileKind::kNotRecognised;
  reader.LoadRest();
  return FileKind::kLegacyInput;
}

}  // namespace

model::Outcome ReadProjectOrInputFile(model::Session& session, toolkit::Desktop& desktop,
                                      const std::string& path) {
  std::optional<FieldReader> reader;
  std::array<std::string, 4> lines;
  FileKind kind = FileKind::kNotRecognised;
  try {
    reader.emplace(FieldReader::OpenLines(path, 1));
    kind = Recognise(*reader, lines);
  } catch (const model::Fault& fault) {
    return model::ReportFault(desktop, fault);
  }
  model::Outcome read;
  switch (kind) {
    case FileKind::kProject:
      read = ReadProjectFile(session, desktop, path, *reader);
      break;
    case FileKind::kLegacyInput: {
      model::ResetProject(session, desktop);
      model::ProjectRecord& record = session.record;
      record.SetText(model::TextKey::TITLE0, model::Trimmed(lines[0]));
      record.SetText(model::TextKey::RPNAME, model::Trimmed(lines[1]));
      record.SetText(model::TextKey::RPJOBNUM, model::Trimmed(lines[2]));
      record.SetText(model::TextKey::WELLLABEL, model::Trimmed(lines[3]));
      read = ReadLegacyInputFile(session, desktop, path, *reader);
      break;
    }
    case FileKind::kNotRecognised:
      return {model::kError, std::string(kNotRecognised)};
  }
  // The file was taken: an error in reading it is a message on the way.
  if (read.shown) read.flag = model::kWarning;
  return read;
}

}  // namespace quenzo::files
