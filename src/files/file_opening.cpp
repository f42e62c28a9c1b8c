#include "files/file_opening.h"

#include <optional>
#include <string>
#include <utility>
#include <variant>

#include "files/field_reader.h"
#include "files/legacy_input_file.h"
#include "files/project_file_format.h"
#include "files/project_file_reader.h"
#include "model/common_fault.h"
#include "model/fault.h"
#include "model/plain_text.h"

namespace quenzo::files {
namespace {

struct ProjectFileKind {};
// Not recognised, a project file, or an older input file with its head.
using FileKind = std::variant<std::monostate, ProjectFileKind, LegacyInputHead>;

// The file's kind from its first line, or from its first five lines; a
// project file is loaded whole and the reader left at its line 2.
FileKind Recognise(FieldReader& reader) {
  // An empty file has no first line, like a file of fewer than five lines.
  if (reader.AtEnd()) return {};
  std::string first_line = reader.ReadLine();
  if (model::ContainsIgnoringCase(first_line, kProjectFileMagic)) {
    reader.LoadRest();
    return ProjectFileKind{};
  }
  if (std::optional<LegacyInputHead> head = ReadLegacyInputHead(reader, std::move(first_line))) {
    return std::move(*head);
  }
  return {};
}

}  // namespace

model::Outcome ReadProjectOrInputFile(model::Session& session, const std::string& path) {
  std::optional<FieldReader> reader;
  FileKind kind;
  try {
    reader.emplace(FieldReader::OpenLines(path, 1));
    kind = Recognise(*reader);
  } catch (const model::Fault& fault) {
    return model::FaultOutcome(fault);
  }
  model::Outcome read;
  if (std::holds_alternative<ProjectFileKind>(kind)) {
    read = ReadProjectFile(session, path, *reader);
  } else if (const LegacyInputHead* head = std::get_if<LegacyInputHead>(&kind)) {
    read = ReadLegacyInputFile(session, path, *head, *reader);
  } else {
    return {model::kError, std::string(kNotRecognised)};
  }
  // The file was taken: an error in reading it is a message on the way.
  if (read.flag == model::kError) read.flag = model::kWarning;
  return read;
}

}  // namespace quenzo::files
