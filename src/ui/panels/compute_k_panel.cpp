/*
 * Builds the Compute K tab in the constructor and ties it to the session in both directions. A
 * click on the compute button or a mark key in the grid runs an action through the window context;
 * changes in the session come back through watchers on the binding, which refresh the K value, the
 * grid and the plot. The Details and print buttons only emit signals, so opening the windows is
 * left to whoever connects to them. Each watcher is registered after the widget it touches has
 * been made.
 */
#include "ui/panels/compute_k_panel.h"

#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "actions/click_compute_k.h"
#include "analysis/mark_keys.h"
#include "ui/grid_model.h"
#include "ui/grid_view.h"
#include "ui/panels/field_widgets.h"
#include "ui/plot_widget.h"
#include "ui/window_context.h"

namespace quenzo::ui {
namespace {

using model::ChoiceKey;

// The button is made without a parent; it gets one when the layout holding it is installed on a
// widget, which then owns it.
QPushButton* MakeButton(const char* caption, const char* name) {
  auto* button = new QPushButton(QString::fromUtf8(caption));
  button->setObjectName(QString::fromUtf8(name));
  return button;
}

// The character a key types, for the mark keys: Space, U and I.
char MarkKeyOf(const QKeyEvent& event) {
  // Shift is not in the mask and Qt's key codes ignore case, so u and Shift+U both give 'U'. With
  // Ctrl, Alt or Meta held the result is 0, which means no mark key.
  if (event.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) return 0;
  switch (event.key()) {
    case Qt::Key_Space: return ' ';
    case Qt::Key_U: return 'U';
    case Qt::Key_I: return 'I';
    default: return 0;
  }
}

}  // namespace

// Only a reference to the context is kept, and the click, key and watcher callbacks use it later,
// so the context must outlive the panel.
ComputeKPanel::ComputeKPanel(const WindowContext& context, QWidget* parent)
    : QWidget(parent), context_(context) {
  auto* column = new QVBoxLayout(this);

  auto* band = new QHBoxLayout;
  QPushButton* compute = MakeButton("Compute K/ Plot", "CmdComputeK");
  compute->setMinimumHeight(compute->sizeHint().height() * 2);
  connect(compute, &QPushButton::clicked, this, [this] {
    context_.Run([this] { actions::ClickComputeK(context_.Session(), context_.Desktop()); });
  });
  band->addWidget(compute);

  auto* result = new QVBoxLayout;
  auto* k_line = new QHBoxLayout;
  auto* k_label = new QLabel(QStringLiteral("K:"));
  QFont large = k_label->font();
  large.setBold(true);
  large.setPointSizeF(large.pointSizeF() * 1.5);
  k_label->setFont(large);
  computed_k_ = new QLabel;
  computed_k_->setObjectName(QStringLiteral("ComputedKLabel"));
  computed_k_->setFont(large);
  computed_k_->setFrameShape(QFrame::Panel);
  computed_k_->setFrameShadow(QFrame::Sunken);
  // The width is measured on a sample with a minus sign and a three-digit exponent, after the
  // large font is set; measured earlier it would fit the smaller default font.
  computed_k_->setMinimumWidth(computed_k_->fontMetrics().horizontalAdvance(QStringLiteral("-0.000e+000")));
  computed_k_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  computed_k_->setTextInteractionFlags(Qt::TextSelectableByMouse);
  computed_k_->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
  k_line->addWidget(k_label);
  k_line->addWidget(computed_k_);
  result->addLayout(k_line);
  QPushButton* details = MakeButton("Details", "CmdDetails");
  connect(details, &QPushButton::clicked, this, &ComputeKPanel::DetailsRequested);
  result->addWidget(details);
  band->addLayout(result);
  context.Binding().WatchText(toolkit::ShownText::kComputedK, [this] {
    const model::Session& session = context_.Session();
    computed_k_->setText(FromUtf8(session.computed_k_label));
    // A K that no longer matches the readings or marks shown is greyed.
    const bool stale = session.Results() == model::ResultsState::kStale;
    // A stale value stays readable while greyed, with the reason in its tool tip; once it is
    // current again, the empty string removes the tip.
    computed_k_->setEnabled(!stale);
    computed_k_->setToolTip(stale ? FromUtf8(model::kStaleResultsTip) : QString());
  });

  auto* k_units = new QVBoxLayout;
  QComboBox* length_units = MakeChoiceList(context, ChoiceKey::KLENGTHUNITS);
  // This replaces the object name MakeChoiceList took from the field's key, and the same goes for
  // the time list below.
  length_units->setObjectName(QStringLiteral("CmboKLengthUnits"));
  QComboBox* time_units = MakeChoiceList(context, ChoiceKey::KTIMEUNITS);
  time_units->setObjectName(QStringLiteral("CmboKTimeUnits"));
  k_units->addWidget(length_units);
  k_units->addWidget(time_units);
  band->addLayout(k_units);

  QGroupBox* print = MakeCaptionedBox(QStringLiteral("Print"));
  print->setObjectName(QStringLiteral("Frame6"));
  auto* print_buttons = new QVBoxLayout(print);
  QPushButton* graph = MakeButton("Graph", "CmdPrintPlot");
  connect(graph, &QPushButton::clicked, this, &ComputeKPanel::PrintPlotRequested);
  QPushButton* summary = MakeButton("Summary", "CmdPrtSummary");
  connect(summary, &QPushButton::clicked, this, &ComputeKPanel::PrintSummaryRequested);
  print_buttons->addWidget(graph);
  print_buttons->addWidget(summary);
  band->addWidget(print);
  band->addStretch();
  column->addLayout(band);

  auto* separator = new QFrame;
  separator->setFrameShape(QFrame::HLine);
  separator->setFrameShadow(QFrame::Sunken);
  column->addWidget(separator);

  auto* work = new QHBoxLayout;
  model::Session& session = context.Session();
  auto* weight_model = new GridModel(session.weight_grid, this);
  weights_ = new GridView(*weight_model, {700, 900, 1000, 700});
  weights_->setObjectName(QStringLiteral("RecDatWeightGrid"));
  // PressMarkKey is handed just the grid and the key, so the cells it can work on are those stored
  // here; without this the session's grid would not follow the user's selection.
  weights_->OnSelectionMoved([&session](toolkit::CellPosition current, toolkit::CellPosition end) {
    session.weight_grid.SetCurrent(current);
    session.weight_grid.SetSelectionEnd(end);
  });
  weights_->OnKeyPress([this](QKeyEvent& event) {
    const char key = MarkKeyOf(event);
    // False leaves the key to the view, so the arrow keys still move the current cell.
    if (key == 0) return false;
    context_.Run([this, key] { analysis::PressMarkKey(context_.Session().weight_grid, key); });
    return true;
  });
  context.Binding().WatchGrid(*weights_);
  work->addWidget(weights_);
  plot_ = new PlotWidget(session);
  context.Binding().WatchPlot([this] { plot_->PlotChanged(); });
  // The stretch gives the plot the spare width beside the grid; the one on the next line gives
  // this row the spare height of the panel.
  work->addWidget(plot_, 1);
  column->addLayout(work, 1);
}

}  // namespace quenzo::ui
