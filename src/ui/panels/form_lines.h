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

// One labelled text box of a line.
struct FormField {
  const char* label;
  model::TextKey key;
};

// Lines of labelled text boxes on a grid layout, each label left of its box.
// The layout has a column of boxes per stretch given, each widening by its
// stretch; a line with fewer boxes than columns lets its last box reach the
// line's end. The boxes are made in the order given, which is the order the
// Tab key visits them.
class FormLines {
 public:
  FormLines(const WindowContext& context, QGridLayout& layout,
            std::initializer_list<int> box_stretches);

  // Adds a line and returns its text boxes.
  std::vector<QLineEdit*> Add(std::initializer_list<FormField> fields);
  // The first labels of the lines line up across frames when each frame's
  // label column is as wide as the widest of them.
  int LabelColumnWidth() const { return label_width_; }
  void SetLabelColumnWidth(int width);

 private:
  const WindowContext& context_;
  QGridLayout& layout_;
  int columns_;  // box columns a full line spans
  int row_ = 0;
  int label_width_ = 0;
};

}  // namespace quenzo::ui
