#include "ui/accessible_names.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractScrollArea>
#include <QComboBox>
#include <QGroupBox>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QTabBar>
#include <QWidget>

#include "ui/panels/well_illustration.h"
#include "ui/plot_widget.h"

namespace quenzo::ui {
namespace {

bool IsControl(const QWidget& widget) {
  return qobject_cast<const QAbstractButton*>(&widget) != nullptr ||
         qobject_cast<const QLineEdit*>(&widget) != nullptr ||
         qobject_cast<const QComboBox*>(&widget) != nullptr ||
         qobject_cast<const QAbstractScrollArea*>(&widget) != nullptr ||
         qobject_cast<const QTabBar*>(&widget) != nullptr ||
         qobject_cast<const PlotWidget*>(&widget) != nullptr ||
         qobject_cast<const WellIllustration*>(&widget) != nullptr;
}

// Qt's own parts of a control (a grid's headers, a scroll bar, a view's
// viewport) are named by the control they belong to.
bool IsPartOfAControl(const QWidget& widget) {
  if (widget.objectName().startsWith(QLatin1String("qt_"))) return true;
  const QWidget* parent = widget.parentWidget();
  return parent != nullptr && (qobject_cast<const QAbstractItemView*>(parent) != nullptr ||
                               parent->objectName().startsWith(QLatin1String("qt_scrollarea_")));
}

// A caption as read aloud: without its shortcut marks and its colon.
QString Spoken(QString caption) {
  caption.remove(QLatin1Char('&'));
  caption.replace(QLatin1Char('\n'), QLatin1Char(' '));
  caption = caption.trimmed();
  if (caption.endsWith(QLatin1Char(':'))) caption.chop(1);
  return caption;
}

}  // namespace

void NameControls(QWidget& window) {
  QHash<const QWidget*, QString> label_captions;
  for (const QLabel* label : window.findChildren<QLabel*>()) {
    if (label->buddy() != nullptr && !label->text().isEmpty()) {
      label_captions.insert(label->buddy(), Spoken(label->text()));
    }
  }
  for (QWidget* widget : window.findChildren<QWidget*>()) {
    if (!widget->accessibleName().isEmpty() || !IsControl(*widget) || IsPartOfAControl(*widget)) {
      continue;
    }
    QString name;
    if (const auto* button = qobject_cast<const QAbstractButton*>(widget)) {
      name = Spoken(button->text());
    }
    if (name.isEmpty()) {
      name = label_captions.value(widget);
      // The same caption stands in several frames ("Name" of the site, of
      // the client, of the consultant): the frame's caption tells them apart.
      if (!name.isEmpty()) {
        for (const QWidget* up = widget->parentWidget(); up != &window; up = up->parentWidget()) {
          const auto* frame = qobject_cast<const QGroupBox*>(up);
          if (frame == nullptr || Spoken(frame->title()).isEmpty()) continue;
          name += QStringLiteral(" (%1)").arg(Spoken(frame->title()));
          break;
        }
      }
    }
    if (name.isEmpty()) name = widget->objectName();
    widget->setAccessibleName(name);
  }
}

}  // namespace quenzo::ui
