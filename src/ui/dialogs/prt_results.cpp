/*
 * Builds the dialog and turns its two action buttons into calls on the actions namespace. OK reads
 * which option button is checked and hands that choice to ClickPrtResults, while Preview… ignores
 * the choice and draws the report into a preview window. Both run inside context_.Run. The option
 * buttons themselves are the only record of the choice, so nothing has to be kept in step with
 * them.
 */
#include "ui/dialogs/prt_results.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "actions/print_save_results.h"
#include "actions/results_required.h"
#include "ui/center_form.h"
#include "ui/dialogs/print_preview.h"
#include "ui/window_context.h"

namespace quenzo::ui::dialogs {

PrtResults::PrtResults(const WindowContext& context, QWidget* parent)
    : QDialog(parent), context_(context) {
  setObjectName(QStringLiteral("PrtResults"));
  setWindowTitle(QStringLiteral("Print/Save the Results"));
  auto* frame = new QGroupBox(this);
  frame->setObjectName(QStringLiteral("Frame1"));
  // The index in option_ is cast to actions::ResultsOption when OK is pressed, so the order here
  // has to match that enum's values.
  option_[0] = new QRadioButton(QStringLiteral("Send to Printer"), frame);
  option_[1] = new QRadioButton(QStringLiteral("Save to File"), frame);
  option_[2] = new QRadioButton(QStringLiteral("Save to PDF"), frame);
  for (int i = 0; i < 3; ++i) option_[i]->setObjectName(QStringLiteral("Option1_%1").arg(i));
  // Set only here. The buttons share one parent and so exclude each other, which keeps exactly one
  // checked from now on.
  option_[0]->setChecked(true);
  auto* options = new QVBoxLayout(frame);
  // Each as wide as its caption: an option button takes a click on its
  // circle and its caption only.
  for (QRadioButton* option : option_) options->addWidget(option, 0, Qt::AlignLeft);

  ok_ = new QPushButton(QStringLiteral("OK"), this);
  ok_->setObjectName(QStringLiteral("CmdPrtResults"));
  ok_->setDefault(true);
  preview_button_ = new QPushButton(QStringLiteral("Preview…"), this);
  preview_button_->setObjectName(QStringLiteral("CmdPreview"));
  auto* close = new QPushButton(QStringLiteral("Close"), this);
  close->setObjectName(QStringLiteral("CmdClose"));
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(ok_);
  buttons->addWidget(preview_button_);
  buttons->addWidget(close);

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(frame);
  layout->addLayout(buttons);
  layout->setSizeConstraint(QLayout::SetFixedSize);

  connect(ok_, &QPushButton::clicked, this, &PrtResults::CarryOutOption);
  connect(preview_button_, &QPushButton::clicked, this, &PrtResults::ShowPreview);
  // Close, Escape and the close box all only hide the dialog.
  connect(close, &QPushButton::clicked, this, &QDialog::hide);

  // The dialog takes its final size before it is centred.
  adjustSize();
  CenterForm(*this);
}

void PrtResults::ShowPreview() {
  context_.Run([&] {
    // Asked first, so a refusal leaves no preview window behind.
    if (actions::RefuseWithoutResults(context_.Session(), context_.Desktop())) return;
    // Made on first use and kept for later presses; as a child of this dialog it is deleted with
    // it.
    if (preview_ == nullptr) preview_ = new PrintPreview(this);
    preview_->Preview([&](toolkit::Printer* printer) {
      return actions::PrintReportOn(context_.Session(), context_.Desktop(), printer);
    });
  });
}

// Does not hide the dialog, so another option can be carried out straight afterwards.
void PrtResults::CarryOutOption() {
  actions::PrtResults state;
  for (int i = 0; i < 3; ++i) {
    // With Save to PDF checked, i is 2 and the option becomes the enum's value 2.
    if (option_[i]->isChecked()) state.option = static_cast<actions::ResultsOption>(i);
  }
  context_.Run([&] { actions::ClickPrtResults(state, context_.Session(), context_.Desktop()); });
}

}  // namespace quenzo::ui::dialogs
