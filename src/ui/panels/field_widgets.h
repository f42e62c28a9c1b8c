#pragma once

#include <QString>

#include "model/project_record.h"
#include "render/qt_text.h"

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QWidget;

namespace quenzo::ui {

using render::FromUtf8;

class WindowContext;

// A text box that edits one text field of the record: it takes any text, and
// shows the field again whenever the session reports it changed.
QLineEdit* MakeTextField(const WindowContext& context, model::TextKey key,
                         QWidget* parent = nullptr);

// A drop-down list of one list field, which cannot be typed into: choosing
// an entry selects it with all its follow-on effects.
QComboBox* MakeChoiceList(const WindowContext& context, model::ChoiceKey key,
                          QWidget* parent = nullptr);

// A frame with its caption, as the panels group their fields.
QGroupBox* MakeCaptionedBox(const QString& caption, QWidget* parent = nullptr);

}  // namespace quenzo::ui
