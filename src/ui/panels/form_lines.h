#pragma once

#include <QString>

#include <initializer_list>
#include <vector>

#include "model/project_record.h"

class QGridLayout;
class QLineEdit;
class QWidget;

namespace quenzo::ui {

class WindowContext;

// One labelled text box of a line; `span` is its share of the line.
struct FormField {
  const char* label;
  model::TextKey key;
  int span = 1;
};

// Lines of labelled text boxes on a grid layout, each label left of its box,
// the boxes of one line sharing its width by their spans. The boxes are
// made in the order given, which is the order the Tab key visits them.
class FormLines {
 public:
  FormLines(const WindowContext& context, QGridLayout& layout, int columns);

  // Adds a line and returns its text boxes.
  std::vector<QLineEdit*> Add(std::initializer_list<FormField> fields);
  int NextRow() const { return row_; }

 private:
  const WindowContext& context_;
  QGridLayout& layout_;
  int columns_;  // text-box columns a full line spans
  int row_ = 0;
};

}  // namespace quenzo::ui
