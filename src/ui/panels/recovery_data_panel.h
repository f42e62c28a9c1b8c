#pragma once

#include <QWidget>

#include <functional>

#include "actions/grid_typing.h"

class QButtonGroup;
class QGroupBox;
class QKeyEvent;
class QLabel;
class QLineEdit;

namespace quenzo::ui {

class GridView;
class WindowContext;

// Recovery Data: the boxes Units, Water Level Measurement and Slug Test
// Type, then Pre-Slug Test Condition and Volume of Slug; below them the
// column of editing buttons, the readings grid under its caption bar, and
// "Check Data/Show Y's" above the check grid. The Insert Rows box lies
// hidden over the readings grid.
class RecoveryDataPanel : public QWidget {
  Q_OBJECT

 public:
  explicit RecoveryDataPanel(const WindowContext& context, QWidget* parent = nullptr);

  GridView& ReadingsGrid() const { return *readings_; }
  GridView& CheckGrid() const { return *check_; }

 protected:
  // Tab and the focus reach the readings grid here first.
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void ShowPreSlugCaption();
  void MakeEditingButtons(QLayout& buttons);
  // Runs an action on the readings; a move of the current cell that it
  // makes ends what was typed in the cell, and the current cell is brought
  // into view.
  void RunOnReadings(const std::function<void()>& action);
  bool ReadingsKey(const QKeyEvent& event);
  void ShowInsertRows();
  void InsertRowsOk();

  const WindowContext& context_;
  QLabel* preslug_caption_;   // RecDatPreSlugHeadLbl
  QLineEdit* preslug_value_;  // RecDatPreSlugHeadText
  GridView* readings_;        // RecDatGrid
  GridView* check_;           // RecDatCheckGrid
  QGroupBox* insert_rows_;    // InsertRowsPanel
  QLineEdit* insert_count_;   // RecDatInsertRowsText
  QButtonGroup* insert_place_;  // InsertRowsOpt
  actions::EditBuffer edit_buffer_;
};

}  // namespace quenzo::ui
