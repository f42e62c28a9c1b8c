#include "ui/dialogs/computed_y_frm.h"

#include <QHeaderView>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextOption>

#include <algorithm>

#include "render/qt_text.h"
#include "ui/center_form.h"
#include "ui/grid_model.h"
#include "ui/grid_view.h"
#include "ui/twips.h"
#include "ui/window_context.h"

namespace quenzo::ui::dialogs {
namespace {

constexpr double kColumnWidth = 1200;
constexpr int kColumns = 3;
constexpr double kLeft = 100;
constexpr double kGap = 100;
constexpr double kRightMargin = 200;
constexpr double kBottomRoom = 300;
constexpr double kLowerThanMainWindow = 2000;
// The columns and half the last one more, room for the vertical scroll bar.
constexpr double kGridWidth = kColumns * kColumnWidth + kColumnWidth / 2;

}  // namespace

ComputedYFrm::ComputedYFrm(const WindowContext& context, double main_window_height_twips,
                           QWidget* parent)
    : QDialog(parent), context_(context) {
  setObjectName(QStringLiteral("ComputedYFrm"));
  setWindowTitle(QStringLiteral("Computation Details"));
  close_ = new QPushButton(QStringLiteral("Close"), this);
  close_->setObjectName(QStringLiteral("CmdClose"));
  close_->setAutoDefault(false);
  connect(close_, &QPushButton::clicked, this, &QDialog::hide);

  model_ = new GridModel(context.Session().details_grid, this);
  grid_ = new GridView(*model_, {kColumnWidth, kColumnWidth, kColumnWidth}, this);
  grid_->setObjectName(QStringLiteral("ComputeYGrid"));
  // One-line headings: a line and a half is room enough.
  grid_->horizontalHeader()->setFixedHeight(grid_->fontMetrics().height() * 3 / 2 + 4);
  context.Binding().WatchGrid(*grid_);

  summary_ = new QPlainTextEdit(this);
  summary_->setObjectName(QStringLiteral("SummaryText"));
  summary_->setReadOnly(true);
  // Each line of the text stays one line: one longer than the box (the
  // method's name, or a long well label) scrolls sideways, as a table of
  // figures should, rather than wrapping into the line below.
  summary_->setLineWrapMode(QPlainTextEdit::NoWrap);

  resize(TwipsToPixels(kLeft + kGridWidth + kRightMargin, *this),
         TwipsToPixels(main_window_height_twips - kLowerThanMainWindow, *this));
  setMinimumSize(size().width(), TwipsToPixels(4000, *this));
  CenterForm(*this);
  context.Binding().WatchDetails([this] { ShowDetails(); });
  ShowDetails();
}

void ComputedYFrm::ShowDetails() {
  const std::string& text = context_.Session().details_text;
  summary_->setPlainText(render::FromUtf8(text).replace(QLatin1String("\r\n"), QLatin1String("\n")));
}

void ComputedYFrm::resizeEvent(QResizeEvent* event) {
  QDialog::resizeEvent(event);
  LayOut();
}

// The grid and the text box share the height below the Close button, less
// 300 twips, in halves; the window's width follows the grid's.
void ComputedYFrm::LayOut() {
  const int left = TwipsToPixels(kLeft, *this);
  const int gap = TwipsToPixels(kGap, *this);
  close_->move(left, gap);
  close_->resize(close_->sizeHint());
  const int below_button = close_->geometry().bottom() + 1;
  const int half = std::max(0, (height() - below_button - TwipsToPixels(kBottomRoom, *this)) / 2);
  const int width = this->width() - left - TwipsToPixels(kRightMargin, *this);
  grid_->setGeometry(left, below_button + gap, width, half);
  summary_->setGeometry(left, grid_->geometry().bottom() + 1 + gap, width, half);
}

}  // namespace quenzo::ui::dialogs
