#pragma once

#include <QWidget>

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

 private:
  void ShowPreSlugCaption();

  const WindowContext& context_;
  QLabel* preslug_caption_;   // RecDatPreSlugHeadLbl
  QLineEdit* preslug_value_;  // RecDatPreSlugHeadText
  GridView* readings_;        // RecDatGrid
  GridView* check_;           // RecDatCheckGrid
};

}  // namespace quenzo::ui
