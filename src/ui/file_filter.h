#pragma once

#include <QString>

#include <string_view>

namespace quenzo::ui {

// A filter list of label|pattern pairs separated by bars, in the form Qt's
// file dialogs take: one "label (pattern)" entry per pair, separated by
// ";;". Qt reads the pattern from the entry's parentheses, so a label that
// already ends in "(pattern)" shows it once. "*.*" means all files and
// becomes "*", since a file name here need not hold a dot.
QString QtFileFilter(std::string_view bars);

}  // namespace quenzo::ui
