#include "ui/panels/well_geometry_panel.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "actions/check_data_buttons.h"
#include "actions/select_choice.h"
#include "ui/panels/field_widgets.h"
#include "ui/panels/well_illustration.h"
#include "ui/window_context.h"

namespace quenzo::ui {
namespace {

using model::ChoiceKey;
using model::TextKey;

struct Measurement {
  const char* label;
  TextKey key;
};

// A captioned box of labelled boxes, one per line, with the unit list (if
// any) to their right. Returns the boxes in order.
std::vector<QWidget*> AddMeasurementBox(const WindowContext& context, QVBoxLayout& column,
                                        const char* caption,
                                        std::initializer_list<Measurement> measurements,
                                        QComboBox* units) {
  QGroupBox* box = MakeCaptionedBox(QString::fromUtf8(caption));
  auto* lines = new QGridLayout(box);
  std::vector<QWidget*> fields;
  int row = 0;
  for (const Measurement& measurement : measurements) {
    auto* label = new QLabel(QString::fromUtf8(measurement.label));
    label->setObjectName(QStringLiteral("WellGeoLbl"));
    QLineEdit* field = MakeTextField(context, measurement.key);
    label->setBuddy(field);
    lines->addWidget(label, row, 0, Qt::AlignRight | Qt::AlignVCenter);
    lines->addWidget(field, row, 1);
    fields.push_back(field);
    ++row;
  }
  if (units != nullptr) {
    lines->addWidget(units, 0, 2, row, 1, Qt::AlignLeft | Qt::AlignVCenter);
  }
  column.addWidget(box);
  return fields;
}

}  // namespace

WellGeometryPanel::WellGeometryPanel(const WindowContext& context, QWidget* parent)
    : QWidget(parent), context_(context) {
  auto* columns = new QHBoxLayout(this);
  auto* left = new QVBoxLayout;
  columns->addLayout(left);

  QComboBox* vertical_units = MakeChoiceList(context, ChoiceKey::VERMEASUNITS);
  vertical_units->setObjectName(QStringLiteral("WellGeoVertUnitsDDL"));
  const auto vertical = AddMeasurementBox(context, *left, " Vertical Measurements",
                                          {{"H", TextKey::H}, {"Lw", TextKey::LW}, {"Le", TextKey::LE}},
                                          vertical_units);
  QComboBox* radial_units = MakeChoiceList(context, ChoiceKey::RADMEASUNITS);
  radial_units->setObjectName(QStringLiteral("WellGeoRadUnitsDDL"));
  const auto radial = AddMeasurementBox(context, *left, "Radial Measurements",
                                        {{"dw", TextKey::DW}, {"dc", TextKey::DC}}, radial_units);

  QGroupBox* porosity_box = MakeCaptionedBox(QStringLiteral("Drained Filter Pack Porosity"));
  auto* porosity_line = new QHBoxLayout(porosity_box);
  auto* porosity_label = new QLabel(QStringLiteral("dpor"));
  QLineEdit* porosity = MakeTextField(context, TextKey::DP);
  porosity_label->setBuddy(porosity);
  porosity_line->addWidget(porosity_label);
  porosity_line->addWidget(porosity);
  porosity_line->addWidget(new QLabel(QStringLiteral("% (0 to 100)")));
  left->addWidget(porosity_box);

  auto* check_data = new QPushButton(QStringLiteral("Check Data"));
  check_data->setObjectName(QStringLiteral("SSCmdWellGeoCheckData"));
  connect(check_data, &QPushButton::clicked, this, [this] {
    context_.Run([this] {
      actions::ClickWellGeometryCheckData(context_.Session(), context_.Desktop());
    });
  });
  left->addWidget(check_data, 0, Qt::AlignLeft);
  left->addStretch();

  auto* right = new QVBoxLayout;
  columns->addLayout(right, 1);
  QGroupBox* illustration_box = MakeCaptionedBox(QStringLiteral("Illustration"));
  auto* choices = new QGridLayout(illustration_box);
  const auto add_choice = [&](int row, const char* caption, const char* name) {
    // The caption is the button's own, so that a click on it presses it too.
    auto* button = new QRadioButton(QString::fromUtf8(caption));
    button->setObjectName(QString::fromUtf8(name));
    // Exactly one is down, which this panel sees to itself: Qt's own
    // exclusive buttons take the Tab key's stop from the one that is up.
    button->setAutoExclusive(false);
    choices->addWidget(button, row, 0);
    return button;
  };
  in_screen_button_ = add_choice(0, "Water Table in the Screen/Filter Pack.", "SSRibbon1");
  above_screen_button_ = add_choice(1, "Water Table above the Screen/Filter Pack.", "SSRibbon2");
  right->addWidget(illustration_box);

  // Both drawings fill the same area; only one is ever visible.
  in_screen_ = new WellIllustration(WellIllustration::WaterTable::kInScreen);
  above_screen_ = new WellIllustration(WellIllustration::WaterTable::kAboveScreen);
  in_screen_->setObjectName(QStringLiteral("Image1_0"));
  above_screen_->setObjectName(QStringLiteral("Image1_1"));
  right->addWidget(in_screen_, 1);
  right->addWidget(above_screen_, 1);

  // Pressing a button puts it down and the other up; pressing the lower one
  // releases the upper one, whose click then reports it up: the choice
  // always follows SSRibbon1.
  const auto press = [this](QAbstractButton* pressed) {
    in_screen_button_->setChecked(pressed == in_screen_button_);
    above_screen_button_->setChecked(pressed == above_screen_button_);
    const bool down = in_screen_button_->isChecked();
    if (down == (context_.Session().record.Choice(ChoiceKey::PICSELECT) == 1)) return;
    context_.Run([this, down] {
      actions::SelectChoice(context_.Session(), context_.Desktop(), ChoiceKey::PICSELECT,
                            down ? 1 : 2);
    });
  };
  for (QAbstractButton* button : {in_screen_button_, above_screen_button_}) {
    connect(button, &QAbstractButton::clicked, this, [press, button] { press(button); });
  }
  context.Binding().WatchField(model::KeyName(ChoiceKey::PICSELECT),
                               [this] { ShowIllustrationChoice(); });

  // The Tab key visits the units before their boxes, then Check Data and
  // the two buttons.
  std::vector<QWidget*> order{vertical_units};
  order.insert(order.end(), vertical.begin(), vertical.end());
  order.push_back(radial_units);
  order.insert(order.end(), radial.begin(), radial.end());
  order.insert(order.end(), {porosity, check_data, in_screen_button_, above_screen_button_});
  for (std::size_t i = 1; i < order.size(); ++i) setTabOrder(order[i - 1], order[i]);
}

void WellGeometryPanel::ShowIllustrationChoice() {
  const bool in_screen = context_.Session().record.Choice(ChoiceKey::PICSELECT) == 1;
  in_screen_button_->setChecked(in_screen);
  above_screen_button_->setChecked(!in_screen);
  in_screen_->setVisible(in_screen);
  above_screen_->setVisible(!in_screen);
}

}  // namespace quenzo::ui
