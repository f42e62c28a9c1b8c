#include "ui/panels/well_test_id_panel.h"

#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QStyle>

#include "ui/panels/field_widgets.h"
#include "ui/panels/identification_form.h"

namespace quenzo::ui {
namespace {

using model::TextKey;

// One grid for the whole panel, so that every label and box lines up; the
// frame of the testers lies behind their rows, with a column of room on
// either side inside it.
constexpr int kFrameLeft = 0;
constexpr int kLabelColumn = 1;
constexpr int kBoxColumn = 2;
constexpr int kFrameRight = 3;

}  // namespace

WellTestIdPanel::WellTestIdPanel(const WindowContext& context, QWidget* parent)
    : QWidget(parent) {
  auto* lines = new QGridLayout(IdentificationForm(*this));
  const int room = style()->pixelMetric(QStyle::PM_LayoutLeftMargin);
  lines->setColumnMinimumWidth(kFrameLeft, room);
  lines->setColumnMinimumWidth(kFrameRight, room);
  lines->setColumnStretch(kBoxColumn, 1);
  int row = 0;
  const auto add = [&](const char* caption, TextKey key) {
    QLineEdit* box = MakeTextField(context, key);
    if (caption != nullptr) {
      auto* label = new QLabel(QString::fromUtf8(caption));
      label->setBuddy(box);
      lines->addWidget(label, row, kLabelColumn, Qt::AlignRight | Qt::AlignVCenter);
    }
    lines->addWidget(box, row, kBoxColumn);
    ++row;
  };
  add("Monitoring Well Label", TextKey::WELLLABEL);
  add("Test Date (mm/dd/yyyy)", TextKey::TESTDATE);

  // The frame without a caption round the three lines of who did the field
  // testing, their one label beside the first.
  auto* testers = new QFrame;
  testers->setFrameShape(QFrame::StyledPanel);
  const int frame_top = row;
  lines->setRowMinimumHeight(row++, room);
  lines->addWidget(testers, frame_top, kFrameLeft, 5, kFrameRight - kFrameLeft + 1);
  add("Field Testing Performed by:", TextKey::TESTBY1);
  add(nullptr, TextKey::TESTBY2);
  add(nullptr, TextKey::TESTBY3);
  lines->setRowMinimumHeight(row++, room);

  add("Test Analysis by:", TextKey::ANAYSBY);
  lines->setRowStretch(row, 1);
}

}  // namespace quenzo::ui
