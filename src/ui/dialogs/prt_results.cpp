#include "ui/dialogs/prt_results.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "actions/print_save_results.h"
#include "ui/window_context.h"

namespace quenzo::ui::dialogs {

PrtResults::PrtResults(const WindowContext& context, QWidget* parent)
    : QDialog(parent), context_(context) {
  setObjectName(QStringLiteral("PrtResults"));
  setWindowTitle(QStringLiteral("Print/Save the Results"));
  auto* frame = new QGroupBox(this);
  frame->setObjectName(QStringLiteral("Frame1"));
  option_[0] = new QRadioButton(QStringLiteral("Send to Printer"), frame);
  option_[1] = new QRadioButton(QStringLiteral("Save to File"), frame);
  option_[2] = new QRadioButton(QStringLiteral("Save to PDF"), frame);
  for (int i = 0; i < 3; ++i) option_[i]->setObjectName(QStringLiteral("Option1_%1").arg(i));
  option_[0]->setChecked(true);
  auto* options = new QVBoxLayout(frame);
  options->addWidget(option_[0]);
  options->addWidget(option_[1]);
  options->addWidget(option_[2]);

  ok_ = new QPushButton(QStringLiteral("OK"), this);
  ok_->setObjectName(QStringLiteral("CmdPrtResults"));
  ok_->setDefault(true);
  auto* close = new QPushButton(QStringLiteral("Close"), this);
  close->setObjectName(QStringLiteral("CmdClose"));
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(ok_);
  buttons->addWidget(close);

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(frame);
  layout->addLayout(buttons);
  layout->setSizeConstraint(QLayout::SetFixedSize);

  connect(ok_, &QPushButton::clicked, this, &PrtResults::CarryOutOption);
  // Close, Escape and the close box all only hide the dialog.
  connect(close, &QPushButton::clicked, this, &QDialog::hide);
}

void PrtResults::CarryOutOption() {
  actions::PrtResults state;
  for (int i = 0; i < 3; ++i) {
    if (option_[i]->isChecked()) state.option = static_cast<actions::ResultsOption>(i);
  }
  context_.Run([&] { actions::ClickPrtResults(state, context_.Session(), context_.Desktop()); });
}

}  // namespace quenzo::ui::dialogs
