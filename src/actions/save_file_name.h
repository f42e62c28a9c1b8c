#pragma once

#include <string>
#include <string_view>

#include "toolkit/desktop.h"

namespace quenzo::actions {

// The name a save dialog with the filter list gives, starting from the
// proposed one: trimmed of blanks, and with the extension of the filter
// entry selected added when the file's name has none, as desktop programs
// do (a project saved without ".qz2" is hidden by the Open dialog's own
// filter). An entry of all files adds nothing. Empty when cancelled.
std::string ChooseSaveName(toolkit::Desktop& desktop, std::string_view filter,
                           std::string_view proposed = {});

// The extension ".qz2" of the pattern "*.qz2" of the filter's entry, or
// empty for "*.*", for a pattern of another form and for no such entry.
std::string FilterExtension(std::string_view filter, int entry);

}  // namespace quenzo::actions
