/*
 * Builds the dialog that edits the three plot titles and offers to print the plot, save it as PDF
 * or preview it. The title boxes are made from the context with a text key each, and the buttons
 * lead to short methods that run their action through the context's Run, handing it the session
 * and the desktop. Printing hides the dialog afterwards, while saving and previewing leave it
 * open.
 */
#include "ui/dialogs/prt_plot_frm.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "model/project_record.h"
#include "actions/print_the_plot.h"
#include "actions/results_required.h"
#include "ui/center_form.h"
#include "ui/dialogs/print_preview.h"
#include "ui/panels/field_widgets.h"
#include "ui/twips.h"
#include "ui/window_context.h"

namespace quenzo::ui::dialogs {
namespace {

// Entry i belongs to the box PlotText_i in grid row i, so this order is the order on screen, and
// the constructor's loop bound must match the length.
constexpr model::TextKey kTitleKeys[] = {model::TextKey::TITLE0, model::TextKey::TITLE1,
                                         model::TextKey::TITLE2};
constexpr double kTitleWidth = 7200;  // five inches: a title of some sixty letters
// A twelfth of an inch, at 1440 twips to the inch.
constexpr double kButtonGap = 120;

}  // namespace

PrtPlotFrm::PrtPlotFrm(const WindowContext& context, QWidget* parent)
    : QDialog(parent), context_(context) {
  setObjectName(QStringLiteral("PrtPlotFrm"));
  setWindowTitle(QStringLiteral("Print The Plot"));
  // Made first, so that Print comes first in the tab order, then Save as
  // PDF, Preview, Cancel and the titles.
  print_ = new QPushButton(QStringLiteral("Print"), this);
  print_->setObjectName(QStringLiteral("CmdPrtPlot"));
  save_pdf_ = new QPushButton(QStringLiteral("Save as PDF…"), this);
  save_pdf_->setObjectName(QStringLiteral("CmdSavePdf"));
  preview_button_ = new QPushButton(QStringLiteral("Preview…"), this);
  preview_button_->setObjectName(QStringLiteral("CmdPreview"));
  cancel_ = new QPushButton(QStringLiteral("Cancel"), this);
  cancel_->setObjectName(QStringLiteral("CmdCancel"));

  auto* label = new QLabel(QStringLiteral("Graph Title:"), this);
  auto* layout = new QGridLayout(this);
  layout->addWidget(label, 0, 0, Qt::AlignLeft | Qt::AlignVCenter);
  for (int i = 0; i < 3; ++i) {
    plot_text_[i] = MakeTextField(context, kTitleKeys[i], this);
    plot_text_[i]->setObjectName(QStringLiteral("PlotText_%1").arg(i));
    plot_text_[i]->setMinimumWidth(TwipsToPixels(kTitleWidth, *this));
    layout->addWidget(plot_text_[i], i, 1);
  }
  // A label has one buddy, so the caption is tied to the first title box alone.
  label->setBuddy(plot_text_[0]);

  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(print_);
  buttons->addWidget(save_pdf_);
  buttons->addWidget(preview_button_);
  buttons->addWidget(cancel_);
  buttons->addStretch();
  // A little room between the titles and the buttons.
  layout->setRowMinimumHeight(3, TwipsToPixels(kButtonGap, *this));
  layout->addLayout(buttons, 4, 0, 1, 2);
  // The layout holds the dialog at its size hint, so the user cannot resize it.
  layout->setSizeConstraint(QLayout::SetFixedSize);

  connect(print_, &QPushButton::clicked, this, &PrtPlotFrm::Print);
  connect(save_pdf_, &QPushButton::clicked, this, &PrtPlotFrm::SaveAsPdf);
  connect(preview_button_, &QPushButton::clicked, this, &PrtPlotFrm::ShowPreview);
  // Cancel, Escape and the close box only hide the dialog; the titles stay.
  connect(cancel_, &QPushButton::clicked, this, &QDialog::hide);

  // CenterForm reads the frame's size, so the dialog has to take its final size first.
  adjustSize();
  CenterForm(*this);
}

void PrtPlotFrm::Print() {
  context_.Run([&] { actions::ClickPrtPlot(context_.Session(), context_.Desktop()); });
  hide();
}

void PrtPlotFrm::ShowPreview() {
  context_.Run([&] {
    // Asked before the preview window is made, so a refusal leaves neither a window nor pages.
    if (actions::RefuseWithoutResults(context_.Session(), context_.Desktop())) return;
    // Made on first use and kept; as a child of this dialog it is deleted with it. Later previews
    // replace the pages in the same window.
    if (preview_ == nullptr) preview_ = new PrintPreview(this);
    // The preview calls this back with its own printer in place of a real one, and shows no pages
    // if the result says the print stopped.
    preview_->Preview([&](toolkit::Printer* printer) {
      return actions::PrintPlotPageOn(context_.Session(), context_.Desktop(), printer);
    });
  });
}

void PrtPlotFrm::SaveAsPdf() {
  context_.Run([&] { actions::ClickSavePlotPdf(context_.Session(), context_.Desktop()); });
}

}  // namespace quenzo::ui::dialogs
