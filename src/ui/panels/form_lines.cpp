/*
 * Fills a grid layout line by line, with labels in the even columns and their boxes in the odd
 * ones. Each box is bound to its record field by MakeTextField.
 */
#include "ui/panels/form_lines.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>

#include <algorithm>

#include "ui/panels/field_widgets.h"

namespace quenzo::ui {

// Stretches {1, 2} go to columns 1 and 3; the label columns 0 and 2 keep stretch 0 and stay
// narrow.
FormLines::FormLines(const WindowContext& context, QGridLayout& layout,
                     std::initializer_list<int> box_stretches)
    : context_(context), layout_(layout), columns_(static_cast<int>(box_stretches.size())) {
  int column = 1;
  for (int stretch : box_stretches) {
    layout_.setColumnStretch(column, stretch);
    column += 2;
  }
}

void FormLines::SetLabelColumnWidth(int width) { layout_.setColumnMinimumWidth(0, width); }

std::vector<QLineEdit*> FormLines::Add(std::initializer_list<FormField> fields) {
  // Grid columns: per box column a label, then its box.
  std::vector<QLineEdit*> boxes;
  int column = 0;
  for (const FormField& field : fields) {
    auto* label = new QLabel(QString::fromUtf8(field.label));
    QLineEdit* box = MakeTextField(context_, field.key);
    label->setBuddy(box);
    // The last box of a line reaches its end.
    const bool last = &field == fields.end() - 1;
    // With three box columns and two fields, the last label is in column 2 and its box spans 2 * 3
    // - 1 - 2 = 3 columns, 3 to 5. A line must not have more fields than there are box columns.
    const int span = last ? 2 * columns_ - 1 - column : 1;
    layout_.addWidget(label, row_, column, Qt::AlignRight | Qt::AlignVCenter);
    if (column == 0) label_width_ = std::max(label_width_, label->sizeHint().width());
    layout_.addWidget(box, row_, column + 1, 1, span);
    column += span + 1;
    boxes.push_back(box);
  }
  ++row_;
  return boxes;
}

}  // namespace quenzo::ui
