/*
 * Builds the tab for entering the recovery readings and turns its keys and buttons into actions on
 * the readings grid. The editing buttons, the keys and the Insert Rows box all go through
 * RunOnReadings, which runs the action in the window context and then brings the edit buffer and
 * the scroll position into line with the current cell. The edit buffer is shared by the key
 * handling and belongs to one cell, so it is cleared when the current cell changes or the grid
 * gains the focus. An event filter takes Tab and Shift+Tab before the view sees them.
 */
#include "ui/panels/recovery_data_panel.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include <functional>
#include <tuple>

#include "actions/check_data_buttons.h"
#include "actions/grid_clipboard.h"
#include "actions/grid_rows.h"
#include "actions/sort_by_time.h"
#include "model/grid_headings.h"
#include "ui/grid_model.h"
#include "ui/grid_view.h"
#include "ui/panels/field_widgets.h"
#include "ui/window_context.h"

namespace quenzo::ui {
namespace {

using model::ChoiceKey;
using model::TextKey;

// Both grids use these widths, so the columns of the readings and of the check match.
constexpr std::initializer_list<double> kGridColumnWidths = {800, 1000, 1000};

// A captioned box holding one control.
QGroupBox* BoxAround(const QString& caption, QWidget* control) {
  // Adding the control to the box's layout makes the box its parent, so the box owns it from then
  // on.
  QGroupBox* box = MakeCaptionedBox(caption);
  auto* line = new QHBoxLayout(box);
  line->addWidget(control);
  return box;
}

// The grid's current cell and selection follow the view's.
template <class Grid>
void FollowSelection(GridView& view, Grid& grid) {
  // The grid is captured by reference and must outlive the view. The readings do not use this
  // helper, because their handler also has to look after the edit buffer.
  view.OnSelectionMoved([&grid](toolkit::CellPosition current, toolkit::CellPosition end) {
    grid.SetCurrent(current);
    grid.SetSelectionEnd(end);
  });
}

// InsertRowsPanel: asks for the number of rows and where they go. It is
// laid out now and called up by the Insert Rows button.
QGroupBox* MakeInsertRowsBox(QWidget* parent) {
  auto* box = new QGroupBox(QStringLiteral(" Insert Rows"), parent);
  box->setObjectName(QStringLiteral("InsertRowsPanel"));
  // The box floats over the grid view it is a child of; without a filled background the readings
  // would show through it.
  box->setAutoFillBackground(true);
  auto* lines = new QGridLayout(box);
  lines->addWidget(new QLabel(QStringLiteral("Number of Rows")), 0, 0);
  auto* count = new QLineEdit;
  count->setObjectName(QStringLiteral("RecDatInsertRowsText"));
  lines->addWidget(count, 0, 1);
  auto* where = new QGroupBox;
  auto* where_lines = new QVBoxLayout(where);
  auto* before = new QRadioButton(QStringLiteral("Before Current Row"));
  auto* after = new QRadioButton(QStringLiteral("After Current Row"));
  before->setObjectName(QStringLiteral("InsertRowsOpt0"));
  after->setObjectName(QStringLiteral("InsertRowsOpt1"));
  before->setChecked(true);
  where_lines->addWidget(before);
  where_lines->addWidget(after);
  lines->addWidget(where, 1, 0, 1, 2);
  auto* ok = new QPushButton(QStringLiteral("OK"));
  ok->setObjectName(QStringLiteral("CmdInsertRowsOK"));
  auto* cancel = new QPushButton(QStringLiteral("Cancel"));
  cancel->setObjectName(QStringLiteral("CmdInsertRowsCancel"));
  lines->addWidget(ok, 2, 0);
  lines->addWidget(cancel, 2, 1);
  // No layout places this box in its parent, so it has to be given its size here.
  box->adjustSize();
  box->hide();
  return box;
}

}  // namespace

// The order of construction matters: the Insert Rows box is a child of the readings view, which
// must exist first, and watchers are registered after the widgets they refresh. The context is
// kept by reference and must outlive the panel.
RecoveryDataPanel::RecoveryDataPanel(const WindowContext& context, QWidget* parent)
    : QWidget(parent), context_(context) {
  auto* column = new QVBoxLayout(this);

  // Top row: Units, Water Level Measurement, Slug Test Type.
  auto* settings = new QHBoxLayout;
  QGroupBox* units = MakeCaptionedBox(QStringLiteral("Units"));
  auto* unit_lines = new QGridLayout(units);
  QComboBox* time_units = MakeChoiceList(context, ChoiceKey::TIMEUNITS);
  time_units->setObjectName(QStringLiteral("RecDatTimeUnitsDDL"));
  QComboBox* level_units = MakeChoiceList(context, ChoiceKey::WATERUNITS);
  level_units->setObjectName(QStringLiteral("RecDatWaterLevelUnitsDDL"));
  unit_lines->addWidget(new QLabel(QStringLiteral("Time")), 0, 0);
  unit_lines->addWidget(time_units, 0, 1);
  unit_lines->addWidget(new QLabel(QStringLiteral("Water Level")), 1, 0);
  unit_lines->addWidget(level_units, 1, 1);
  settings->addWidget(units);
  QComboBox* method = MakeChoiceList(context, ChoiceKey::HEADMEASMETHOD);
  method->setObjectName(QStringLiteral("RecDatDataTypeDDL"));
  settings->addWidget(BoxAround(QStringLiteral("Water Level Measurement"), method), 0,
                      Qt::AlignTop);
  QComboBox* test_type = MakeChoiceList(context, ChoiceKey::SLUGTESTTYPE);
  test_type->setObjectName(QStringLiteral("RecDatSlugTestTypeDDL"));
  settings->addWidget(BoxAround(QStringLiteral("Slug Test Type"), test_type), 0, Qt::AlignTop);
  settings->addStretch();
  column->addLayout(settings);

  // Second row: the pre-slug condition, whose caption names the method and
  // the unit, and the volume of the slug.
  auto* conditions = new QHBoxLayout;
  QGroupBox* preslug =
      MakeCaptionedBox(QStringLiteral("Pre-Slug Test Condition (Prior to Slug or Bail)"));
  auto* preslug_line = new QHBoxLayout(preslug);
  preslug_caption_ = new QLabel;
  preslug_caption_->setObjectName(QStringLiteral("RecDatPreSlugHeadLbl"));
  preslug_value_ = MakeTextField(context, TextKey::PRESLUG);
  preslug_caption_->setBuddy(preslug_value_);
  preslug_line->addWidget(preslug_caption_);
  preslug_line->addWidget(preslug_value_);
  QLineEdit* volume = MakeTextField(context, TextKey::SLUGVOLUME);
  QGroupBox* volume_box = BoxAround(QStringLiteral(" Volume of Slug (L)"), volume);
  // Boxes as wide as a number needs, not the screen.
  for (QGroupBox* box : {preslug, volume_box}) {
    box->setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Preferred);
    conditions->addWidget(box);
  }
  conditions->addStretch();
  column->addLayout(conditions);
  // The caption is worked out from the record, so a change of either field calls for a new one;
  // the watch on the caption text below leads to the same method.
  for (std::string_view key : {model::KeyName(ChoiceKey::HEADMEASMETHOD),
                               model::KeyName(ChoiceKey::WATERUNITS)}) {
    context.Binding().WatchField(key, [this] { ShowPreSlugCaption(); });
  }
  context.Binding().WatchText(toolkit::ShownText::kPreSlugCaption,
                              [this] { ShowPreSlugCaption(); });

  // Below: the editing buttons, the readings, the check.
  auto* work = new QHBoxLayout;
  auto* buttons_box = new QFrame;
  buttons_box->setObjectName(QStringLiteral("SSPanel10"));
  buttons_box->setFrameShape(QFrame::StyledPanel);
  auto* buttons = new QVBoxLayout(buttons_box);
  work->addWidget(buttons_box);

  model::Session& session = context.Session();
  auto* readings_column = new QVBoxLayout;
  auto* caption_bar = new QLabel(QStringLiteral("Recovery Data"));
  caption_bar->setObjectName(QStringLiteral("SSPanel12"));
  caption_bar->setAlignment(Qt::AlignCenter);
  caption_bar->setFrameShape(QFrame::Panel);
  caption_bar->setFrameShadow(QFrame::Raised);
  readings_column->addWidget(caption_bar);
  auto* readings_model = new GridModel(session.record.readings, this);
  readings_ = new GridView(*readings_model, kGridColumnWidths);
  readings_->setObjectName(QStringLiteral("RecDatGrid"));
  readings_->OnSelectionMoved([this](toolkit::CellPosition current, toolkit::CellPosition end) {
    toolkit::TextGrid& grid = context_.Session().record.readings;
    // The comparison must come before SetCurrent, or the two positions would always be equal and
    // text typed for the old cell would carry over to the new one. Extending the selection from
    // the same current cell keeps the buffer.
    if (current != grid.Current()) edit_buffer_.clear();
    grid.SetCurrent(current);
    grid.SetSelectionEnd(end);
  });
  readings_->OnKeyPress([this](QKeyEvent& event) { return ReadingsKey(event); });
  // The filter sees key events ahead of the view, which is how Tab can be taken before Qt uses it
  // to move the focus.
  readings_->installEventFilter(this);
  context.Binding().WatchGrid(*readings_);
  readings_column->addWidget(readings_, 1);
  work->addLayout(readings_column);
  insert_rows_ = MakeInsertRowsBox(readings_);
  insert_rows_->move(8, 8);
  // The parts of the box are looked up by object name, so these names must match those set in
  // MakeInsertRowsBox; a lookup that finds nothing gives null.
  insert_count_ = insert_rows_->findChild<QLineEdit*>(QStringLiteral("RecDatInsertRowsText"));
  // The button ids are the InsertPlace values, which lets InsertRowsOk turn the checked id
  // straight back into a place.
  insert_place_ = new QButtonGroup(insert_rows_);
  insert_place_->addButton(insert_rows_->findChild<QRadioButton*>(QStringLiteral("InsertRowsOpt0")),
                           static_cast<int>(actions::InsertPlace::kBeforeCurrentRow));
  insert_place_->addButton(insert_rows_->findChild<QRadioButton*>(QStringLiteral("InsertRowsOpt1")),
                           static_cast<int>(actions::InsertPlace::kAfterCurrentRow));
  connect(insert_rows_->findChild<QPushButton*>(QStringLiteral("CmdInsertRowsOK")),
          &QPushButton::clicked, this, [this] { InsertRowsOk(); });
  // Cancel just hides the box. What was entered need not be reset here, since ShowInsertRows does
  // that before the next use.
  connect(insert_rows_->findChild<QPushButton*>(QStringLiteral("CmdInsertRowsCancel")),
          &QPushButton::clicked, insert_rows_, &QWidget::hide);
  MakeEditingButtons(*buttons);

  auto* check_column = new QVBoxLayout;
  auto* check_frame = new QFrame;
  check_frame->setObjectName(QStringLiteral("Frame2"));
  check_frame->setFrameShape(QFrame::StyledPanel);
  auto* check_line = new QHBoxLayout(check_frame);
  auto* check_data = new QPushButton(QStringLiteral("Check Data/Show Y's"));
  check_data->setObjectName(QStringLiteral("CmdRecDatCheckData"));
  // This goes straight to the context's Run, so unlike the editing buttons it neither touches the
  // edit buffer nor scrolls the readings.
  connect(check_data, &QPushButton::clicked, this, [this] {
    context_.Run([this] { actions::ClickRecoveryCheckData(context_.Session(), context_.Desktop()); });
  });
  check_line->addWidget(check_data);
  check_column->addWidget(check_frame);
  auto* check_model = new GridModel(session.check_grid, this);
  check_ = new GridView(*check_model, kGridColumnWidths);
  check_->setObjectName(QStringLiteral("RecDatCheckGrid"));
  FollowSelection(*check_, session.check_grid);
  context.Binding().WatchGrid(*check_);
  check_column->addWidget(check_, 1);
  work->addLayout(check_column);
  work->addStretch();
  column->addLayout(work, 1);
}

// The actions capture the grid and the desktop by reference and are kept by the buttons, so both
// must live as long as the panel.
void RecoveryDataPanel::MakeEditingButtons(QLayout& buttons) {
  toolkit::TextGrid& grid = context_.Session().record.readings;
  toolkit::Desktop& desktop = context_.Desktop();
  const std::initializer_list<std::tuple<const char*, const char*, std::function<void()>>> list = {
      {"Copy (Ctrl-C)", "CmdRecDataCopy", [&grid, &desktop] { actions::CopySelection(grid, desktop); }},
      {"Paste (Ctrl-V)", "CmdRecDatPaste", [&grid, &desktop] { actions::PasteIntoGrid(grid, desktop); }},
      {"Cut (Ctrl-X)", "CmdRecDatCut", [&grid, &desktop] { actions::CutSelection(grid, desktop); }},
      {"Insert Rows", "CmdInsertRows", [this] { ShowInsertRows(); }},
      {"Delete Rows", "CmdRecDatDeleteRows", [&grid, &desktop] { actions::DeleteRows(grid, desktop); }},
      {"Sort", "CmdSortByTime",
       [this] { actions::ClickSortByTime(context_.Session(), context_.Desktop()); }},
  };
  for (const auto& [caption, name, action] : list) {
    auto* button = new QPushButton(QString::fromUtf8(caption));
    button->setObjectName(QString::fromUtf8(name));
    // The button needs its own copy of the action, because the list is gone once this method
    // returns.
    connect(button, &QPushButton::clicked, this, [this, action = action] { RunOnReadings(action); });
    buttons.addWidget(button);
  }
  // Only box layouts have addStretch, hence the cast; the stretch keeps the buttons together at
  // the top.
  if (auto* column = qobject_cast<QBoxLayout*>(&buttons)) column->addStretch();
}

// The position is copied before the action so that a move can be noticed afterwards. If the
// current cell stays where it was, the buffer is kept and the next key continues the same entry;
// if it moved, the buffered text belongs to the cell left behind and is dropped. The callers'
// lambdas capture locals by reference, which relies on Run finishing the action before it returns.
void RecoveryDataPanel::RunOnReadings(const std::function<void()>& action) {
  const toolkit::TextGrid& grid = context_.Session().record.readings;
  const toolkit::CellPosition before = grid.Current();
  context_.Run(action);
  if (grid.Current() != before) edit_buffer_.clear();
  // What the action changed is shown where it happened, even when the user
  // had scrolled the current cell out of sight.
  readings_->scrollTo(readings_->currentIndex(), QAbstractItemView::EnsureVisible);
}

// Ctrl with C, V or X alone works the clipboard, Delete cuts; every other
// key that types a character, and Backspace, Escape, Tab and Enter, goes to
// the cell as its character code.
bool RecoveryDataPanel::ReadingsKey(const QKeyEvent& event) {
  toolkit::TextGrid& grid = context_.Session().record.readings;
  toolkit::Desktop& desktop = context_.Desktop();
  if (event.key() == Qt::Key_Delete) {
    // RunOnReadings clears the buffer only when the current cell moves, and a cut may leave it in
    // place, so the typed text is dropped here first.
    edit_buffer_.clear();
    RunOnReadings([&] { actions::CutSelection(grid, desktop); });
    return true;
  }
  // The modifiers must be exactly Ctrl: Ctrl+Shift+C does not match, and the test further down
  // then leaves it to the view.
  if (event.modifiers() == Qt::ControlModifier) {
    switch (event.key()) {
      case Qt::Key_C: RunOnReadings([&] { actions::CopySelection(grid, desktop); }); return true;
      case Qt::Key_V: RunOnReadings([&] { actions::PasteIntoGrid(grid, desktop); }); return true;
      case Qt::Key_X: RunOnReadings([&] { actions::CutSelection(grid, desktop); }); return true;
      default: break;
    }
  }
  std::string character;
  // These keys get fixed codes instead of relying on the event's text, and Return and the keypad's
  // Enter share one. Other keys give their text as UTF-8, where one character can take several
  // bytes, hence a string and not a char.
  switch (event.key()) {
    case Qt::Key_Tab: character = "\t"; break;
    case Qt::Key_Return:
    case Qt::Key_Enter: character = "\r"; break;
    case Qt::Key_Backspace: character = "\b"; break;
    case Qt::Key_Escape: character = "\x1b"; break;
    default: character = event.text().toStdString();
  }
  // Arrows, Page keys and the like type nothing: the view moves with them.
  if (character.empty() || (event.modifiers() & (Qt::ControlModifier | Qt::AltModifier))) {
    // The modifier test is needed besides the empty one, since a Ctrl combination can carry a
    // control character as its text; Ctrl+A, for example, may give "\x01", which must not reach
    // the cell.
    return false;
  }
  RunOnReadings([&] { actions::KeyPressInGrid(grid, edit_buffer_, character); });
  return true;
}

// Returning true ends the event here, so the view never gets it; whatever is not handled goes on
// to the base class and then to the view.
bool RecoveryDataPanel::eventFilter(QObject* watched, QEvent* event) {
  if (watched == readings_) {
    // An entry broken off by leaving the grid is not continued on return: the next key starts
    // afresh.
    if (event->type() == QEvent::FocusIn) edit_buffer_.clear();
    // Tab and Shift+Tab stay in the grid: they move the current cell, not
    // the focus.
    if (event->type() == QEvent::KeyPress) {
      auto* key = static_cast<QKeyEvent*>(event);
      if (key->key() == Qt::Key_Tab && key->modifiers() == Qt::NoModifier) {
        // A plain Tab always yields a character there, so the result is true and the focus stays
        // in the grid.
        return ReadingsKey(*key);
      }
      // With Ctrl they leave it (the grid view's own keys).
      const bool back = (key->key() == Qt::Key_Backtab && !(key->modifiers() & Qt::ControlModifier)) ||
                        (key->key() == Qt::Key_Tab && key->modifiers() == Qt::ShiftModifier);
      // Shift+Tab can arrive as Backtab or as Tab with Shift, and both count. Ctrl+Shift+Tab
      // arriving as Backtab fails the Ctrl test and passes through.
      if (back) {
        RunOnReadings([this] {
          actions::MoveBackInGrid(context_.Session().record.readings, edit_buffer_);
        });
        return true;
      }
    }
  }
  return QWidget::eventFilter(watched, event);
}

// Each call starts from an empty count and "Before Current Row", whatever was entered last time.
// The box is raised above the view's other children, and the focus goes to the count so that the
// number can be typed at once.
void RecoveryDataPanel::ShowInsertRows() {
  insert_count_->clear();
  insert_place_->button(static_cast<int>(actions::InsertPlace::kBeforeCurrentRow))->setChecked(true);
  insert_rows_->show();
  insert_rows_->raise();
  insert_count_->setFocus();
}

// The count is passed on as typed, so judging the text is up to the action. On any ending but
// kCompleted the box stays open with its entries, ready for another try.
void RecoveryDataPanel::InsertRowsOk() {
  RunOnReadings([this] {
    const actions::ActionResult result = actions::InsertRowsOk(
        context_.Session().record.readings, context_.Desktop(),
        insert_count_->text().toStdString(),
        static_cast<actions::InsertPlace>(insert_place_->checkedId()));
    if (result.ending == actions::Ending::kCompleted) {
      insert_rows_->hide();
      // Typing goes on in the grid, at the first row inserted.
      readings_->setFocus();
    }
  });
}

// Caption and visibility are both worked out afresh from the record, so it does not matter which
// watcher calls or in what order. Hiding affects the box alone: the caption stays and the field's
// text in the record is untouched.
void RecoveryDataPanel::ShowPreSlugCaption() {
  const model::ProjectRecord& record = context_.Session().record;
  preslug_caption_->setText(FromUtf8(model::PreSlugCaption(record)));
  preslug_value_->setVisible(model::PreSlugFieldShown(record));
}

}  // namespace quenzo::ui
