#include "ui/panels/form_lines.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>

#include "ui/panels/field_widgets.h"

namespace quenzo::ui {

FormLines::FormLines(const WindowContext& context, QGridLayout& layout, int columns)
    : context_(context), layout_(layout), columns_(columns) {}

std::vector<QLineEdit*> FormLines::Add(std::initializer_list<FormField> fields) {
  // Grid columns: a label, then per field its box (and the next field's label).
  std::vector<QLineEdit*> boxes;
  int column = 0;
  for (const FormField& field : fields) {
    auto* label = new QLabel(QString::fromUtf8(field.label));
    QLineEdit* box = MakeTextField(context_, field.key);
    label->setBuddy(box);
    // The last box of a line reaches its end.
    const bool last = &field == fields.end() - 1;
    const int span = last ? 2 * columns_ - 1 - column : 2 * field.span - 1;
    layout_.addWidget(label, row_, column, Qt::AlignRight | Qt::AlignVCenter);
    layout_.addWidget(box, row_, column + 1, 1, span);
    column += span + 1;
    boxes.push_back(box);
  }
  ++row_;
  return boxes;
}

}  // namespace quenzo::ui
