/*
 * Asks for a save name and completes it with an extension read from the dialog's filter list.
 */
#include "actions/save_file_name.h"

#include "model/plain_text.h"

namespace quenzo::actions {

// For "PDF files (*.pdf)|*.pdf|All Files (*.*)|*.*", entry 0 skips one field and gives ".pdf";
// entry 1 skips three, finds "*.*" and gives nothing because of the star.
std::string FilterExtension(std::string_view filter, int entry) {
  // label|pattern|label|pattern…: the pattern of entry i is field 2i + 1.
  for (int field = 0; field < 2 * entry + 1; ++field) {
    const std::size_t bar = filter.find('|');
    if (bar == std::string_view::npos) return {};
    filter.remove_prefix(bar + 1);
  }
  const std::string_view pattern = filter.substr(0, filter.find('|'));
  // A negative entry skips no field and would read a label as the pattern, so it is turned away
  // here.
  if (entry < 0 || pattern.size() < 3 || pattern.substr(0, 2) != "*.") return {};
  const std::string_view extension = pattern.substr(1);
  if (extension.find_first_of("*?;[ ") != std::string_view::npos) return {};
  return std::string(extension);
}

std::string ChooseSaveName(toolkit::Desktop& desktop, std::string_view filter,
                           std::string_view proposed) {
  const toolkit::SaveChoice choice = desktop.SaveFileDialog(filter, proposed);
  std::string path = model::Trimmed(choice.path);
  if (path.empty()) return path;
  // Without a slash, npos + 1 wraps to 0, the start of the path.
  const std::size_t name = path.find_last_of('/') + 1;
  // A leading dot is no extension: ".quenzo" is a name of its own.
  const bool has_extension = path.find('.', name + 1) != std::string::npos;
  if (!has_extension) path += FilterExtension(filter, choice.filter_entry);
  return path;
}

}  // namespace quenzo::actions
