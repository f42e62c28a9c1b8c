#include "ui/panels/identification_form.h"

#include <QHBoxLayout>
#include <QWidget>

#include "ui/twips.h"

namespace quenzo::ui {
namespace {

constexpr double kFormWidth = 11500;  // twips

}  // namespace

QWidget* IdentificationForm(QWidget& panel) {
  auto* place = new QHBoxLayout(&panel);
  place->setContentsMargins(0, 0, 0, 0);
  auto* form = new QWidget;
  form->setMaximumWidth(TwipsToPixels(kFormWidth, panel));
  // The form takes the width up to its maximum; the rest stays empty.
  place->addWidget(form, 1);
  place->addStretch(0);
  return form;
}

}  // namespace quenzo::ui
