/*
 * Makes the controls that edit single fields of the project record. What the user enters goes from
 * the control to the record, directly for text and through the SelectChoice action for lists.
 * Changes of the record come back through a watcher registered under the field's key name. Both
 * handlers listen to signals that Qt sends for user input alone, so refreshing a control does not
 * write to the record again.
 */
#include "ui/panels/field_widgets.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QStringList>

#include "actions/select_choice.h"
#include "model/list_entries.h"
#include "model/units.h"
#include "ui/window_context.h"

namespace quenzo::ui {
namespace {

// The order of the entries matters: SelectChoice receives the index of the chosen entry, and the
// record's stored choice is used as an index into the same list.
QStringList EntriesOf(model::ChoiceKey key) {
  QStringList entries;
  const auto add = [&entries](const auto& list, auto name) {
    for (const auto entry : list) entries << FromUtf8(name(entry));
  };
  switch (key) {
    case model::ChoiceKey::VERMEASUNITS:
    case model::ChoiceKey::RADMEASUNITS:
    case model::ChoiceKey::WATERUNITS:
    case model::ChoiceKey::KLENGTHUNITS:
      add(model::kLengthUnits, model::LengthUnitName);
      break;
    case model::ChoiceKey::TIMEUNITS:
    case model::ChoiceKey::KTIMEUNITS:
      add(model::kTimeUnits, model::TimeUnitName);
      break;
    case model::ChoiceKey::HEADMEASMETHOD:
      add(model::kMeasurementMethods, model::MeasurementMethodName);
      break;
    case model::ChoiceKey::SLUGTESTTYPE:
      add(model::kSlugTestTypes, model::SlugTestTypeName);
      break;
    case model::ChoiceKey::PICSELECT:
      break;  // two buttons, not a list
  }
  return entries;
}

}  // namespace

QLineEdit* MakeTextField(const WindowContext& context, model::TextKey key, QWidget* parent) {
  auto* edit = new QLineEdit(parent);
  edit->setObjectName(FromUtf8(model::KeyName(key)));
  model::Session& session = context.Session();
  // textEdited, unlike textChanged, stays silent on setText, so the watcher below cannot set off
  // this handler.
  QObject::connect(edit, &QLineEdit::textEdited, edit, [&session, key](const QString& text) {
    session.record.SetText(key, text.toStdString());
  });
  // The watcher holds a plain pointer to the box, so the box must exist for as long as the binding
  // can call it.
  context.Binding().WatchField(model::KeyName(key), [edit, &session, key] {
    const QString text = FromUtf8(session.record.Text(key));
    // Setting the same text again would move the cursor of a box being typed in.
    if (edit->text() != text) edit->setText(text);
  });
  return edit;
}

QComboBox* MakeChoiceList(const WindowContext& context, model::ChoiceKey key, QWidget* parent) {
  auto* list = new QComboBox(parent);
  list->setObjectName(FromUtf8(model::KeyName(key)));
  list->setEditable(false);
  list->addItems(EntriesOf(key));
  list->setSizeAdjustPolicy(QComboBox::AdjustToContents);
  // The handler runs long after this function has returned, so it captures a pointer to the
  // context, which must outlive the list.
  const WindowContext* shared = &context;
  // activated also comes when the user picks the entry already shown, so the action runs then too.
  QObject::connect(list, &QComboBox::activated, list, [shared, key](int index) {
    shared->Run([shared, key, index] {
      actions::SelectChoice(shared->Session(), shared->Desktop(), key, index);
    });
  });
  model::Session& session = context.Session();
  context.Binding().WatchField(model::KeyName(key), [list, &session, key] {
    list->setCurrentIndex(session.record.Choice(key));
  });
  return list;
}

QGroupBox* MakeCaptionedBox(const QString& caption, QWidget* parent) {
  return new QGroupBox(caption, parent);
}

}  // namespace quenzo::ui
