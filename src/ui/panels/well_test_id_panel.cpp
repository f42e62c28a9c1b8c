#include "ui/panels/well_test_id_panel.h"

#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

#include "ui/panels/field_widgets.h"
#include "ui/panels/form_lines.h"
#include "ui/panels/identification_form.h"

namespace quenzo::ui {

using model::TextKey;

WellTestIdPanel::WellTestIdPanel(const WindowContext& context, QWidget* parent)
    : QWidget(parent) {
  auto* column = new QVBoxLayout(IdentificationForm(*this));

  auto* top = new QGridLayout;
  FormLines identification(context, *top, {1});
  identification.Add({{"Monitoring Well Label", TextKey::WELLLABEL}});
  identification.Add({{"Test Date (mm/dd/yyyy)", TextKey::TESTDATE}});
  column->addLayout(top);

  // One label beside the three boxes of who did the field testing, in a
  // frame without a caption.
  auto* testers = new QFrame;
  testers->setFrameShape(QFrame::StyledPanel);
  auto* tester_lines = new QGridLayout(testers);
  auto* label = new QLabel(QStringLiteral("Field Testing Performed by:"));
  tester_lines->addWidget(label, 0, 0, Qt::AlignRight | Qt::AlignTop);
  int row = 0;
  for (TextKey key : {TextKey::TESTBY1, TextKey::TESTBY2, TextKey::TESTBY3}) {
    QLineEdit* box = MakeTextField(context, key);
    if (row == 0) label->setBuddy(box);
    tester_lines->addWidget(box, row++, 1);
  }
  column->addWidget(testers);

  auto* bottom = new QGridLayout;
  FormLines analysis(context, *bottom, {1});
  analysis.Add({{"Test Analysis by:", TextKey::ANAYSBY}});
  column->addLayout(bottom);

  column->addStretch();
}

}  // namespace quenzo::ui
