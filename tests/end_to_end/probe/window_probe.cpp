#include "window_probe.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QGenericPlugin>
#include <QLabel>
#include <QLineEdit>
#include <QLocalServer>
#include <QLocalSocket>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QScreen>
#include <QScrollArea>
#include <QTabBar>
#include <QTimer>
#include <QToolButton>
#include <QWidget>

#include <utility>
#include <vector>

namespace quenzo::end_to_end {
namespace {

// The visible widget of that name, else any of that name. "modal" is the
// box or dialog waiting for an answer, "modal/NAME" a widget inside it.
QWidget* FindWidget(const QString& name) {
  if (name.startsWith(QLatin1String("modal"))) {
    QWidget* modal = QApplication::activeModalWidget();
    if (modal == nullptr || name == QLatin1String("modal")) return modal;
    return modal->findChild<QWidget*>(name.mid(int(sizeof("modal/")) - 1));
  }
  QWidget* found = nullptr;
  for (QWidget* widget : QApplication::allWidgets()) {
    if (widget->objectName() != name) continue;
    if (widget->isVisible()) return widget;
    if (found == nullptr) found = widget;
  }
  return found;
}

// In the X server's own pixels, which differ from Qt's when it scales.
QByteArray RectText(const QWidget& widget, const QRect& rect) {
  const qreal ratio = widget.devicePixelRatioF();
  auto number = [ratio](int value) { return QByteArray::number(qRound(value * ratio)); };
  return number(rect.x()) + ' ' + number(rect.y()) + ' ' + number(rect.width()) + ' ' +
         number(rect.height());
}

// The controls a user reads or works: each must show whole, inside its
// window and on no other.
bool IsControl(const QWidget& widget) {
  return qobject_cast<const QLabel*>(&widget) != nullptr ||
         qobject_cast<const QLineEdit*>(&widget) != nullptr ||
         qobject_cast<const QComboBox*>(&widget) != nullptr ||
         qobject_cast<const QAbstractButton*>(&widget) != nullptr ||
         qobject_cast<const QAbstractItemView*>(&widget) != nullptr;
}

QString Describe(const QWidget& widget) {
  const QString name = widget.objectName();
  const QString text = name.isEmpty() ? QString::fromLatin1(widget.metaObject()->className()) : name;
  auto* label = qobject_cast<const QLabel*>(&widget);
  return label != nullptr && name.isEmpty() ? QStringLiteral("label \"%1\"").arg(label->text()) : text;
}

// Whether a control lies outside the part of its scroll area in view: it is
// reached by scrolling, not cut.
bool ScrolledAway(const QWidget& widget, const QRect& rect) {
  for (const QWidget* up = widget.parentWidget(); up != nullptr; up = up->parentWidget()) {
    if (const auto* area = qobject_cast<const QScrollArea*>(up)) {
      const QWidget* view = area->viewport();
      return !QRect(view->mapToGlobal(QPoint(0, 0)), view->size()).contains(rect);
    }
  }
  return false;
}

// Controls of the window cut by its edge, too small for their text, or
// lying on one another, and a window larger than its screen; "none" when
// there are none. A control scrolled out of view is neither.
QByteArray LayoutFaults(const QWidget& window) {
  const QRect area(window.mapToGlobal(QPoint(0, 0)), window.size());
  std::vector<std::pair<const QWidget*, QRect>> controls;
  for (const QWidget* widget : window.findChildren<QWidget*>()) {
    if (!widget->isVisible() || !IsControl(*widget)) continue;
    // The parts of a grid, a list or a box are its own business.
    if (widget->parentWidget() != nullptr && !IsControl(*widget->parentWidget()) &&
        qobject_cast<const QAbstractItemView*>(widget->parentWidget()->parentWidget()) != nullptr) {
      continue;
    }
    const QRect rect(widget->mapToGlobal(QPoint(0, 0)), widget->size());
    if (ScrolledAway(*widget, rect)) continue;
    controls.emplace_back(widget, rect);
  }
  QStringList faults;
  if (controls.empty()) faults << QStringLiteral("no control is shown");
  const QScreen* screen = window.screen();
  if (screen != nullptr && !screen->geometry().contains(area)) {
    faults << QStringLiteral("the window reaches beyond the screen");
  }
  for (std::size_t i = 0; i < controls.size(); ++i) {
    const auto& [widget, rect] = controls[i];
    if (!area.contains(rect)) faults << Describe(*widget) + QStringLiteral(" is cut by the window's edge");
    const QSize needed = widget->minimumSizeHint();
    // A grid scrolls, and an icon button shows its icon at the size it has.
    const bool shows_any_size = qobject_cast<const QAbstractItemView*>(widget) != nullptr ||
                                qobject_cast<const QToolButton*>(widget) != nullptr;
    if (!shows_any_size && (rect.width() < needed.width() || rect.height() < needed.height())) {
      faults << Describe(*widget) + QStringLiteral(" is too small for what it shows");
    }
    for (std::size_t j = i + 1; j < controls.size(); ++j) {
      const auto& [other, other_rect] = controls[j];
      if (widget->isAncestorOf(other) || other->isAncestorOf(widget)) continue;
      if (rect.intersects(other_rect)) {
        faults << Describe(*widget) + QStringLiteral(" lies on ") + Describe(*other);
      }
    }
  }
  return faults.isEmpty() ? QByteArray("none") : faults.join(QStringLiteral("; ")).toUtf8();
}

QString ShownText(const QWidget& widget) {
  if (auto* label = qobject_cast<const QLabel*>(&widget)) return label->text();
  if (auto* edit = qobject_cast<const QLineEdit*>(&widget)) return edit->text();
  if (auto* button = qobject_cast<const QAbstractButton*>(&widget)) return button->text();
  if (auto* list = qobject_cast<const QComboBox*>(&widget)) return list->currentText();
  if (auto* box = qobject_cast<const QPlainTextEdit*>(&widget)) return box->toPlainText();
  return widget.windowTitle();
}

}  // namespace

WindowProbe::WindowProbe(const QString& socket_path) : server_(new QLocalServer(this)) {
  QLocalServer::removeServer(socket_path);
  server_->listen(socket_path);
  connect(server_, &QLocalServer::newConnection, this, [this] {
    while (QLocalSocket* client = server_->nextPendingConnection()) Serve(client);
  });
}

void WindowProbe::Serve(QLocalSocket* client) {
  connect(client, &QLocalSocket::readyRead, client, [this, client] {
    while (client->canReadLine()) {
      const QByteArray request = client->readLine().trimmed();
      client->write(Answer(request) + '\n');
      client->flush();
    }
  });
  connect(client, &QLocalSocket::disconnected, client, &QObject::deleteLater);
}

QByteArray WindowProbe::Answer(const QByteArray& request) const {
  const QList<QByteArray> words = request.split(' ');
  const QByteArray verb = words.value(0);
  const QString name = QString::fromUtf8(words.value(1));
  if (verb == "modal") {
    QWidget* modal = QApplication::activeModalWidget();
    return modal != nullptr ? modal->windowTitle().toUtf8() : QByteArray("none");
  }
  QWidget* widget = FindWidget(name);
  if (verb == "visible") return widget != nullptr && widget->isVisible() ? "1" : "0";
  if (widget == nullptr || !widget->isVisible()) return "none";
  if (verb == "rect") {
    return RectText(*widget, QRect(widget->mapToGlobal(QPoint(0, 0)), widget->size()));
  }
  if (verb == "tab") {
    auto* tabs = qobject_cast<QTabBar*>(widget);
    if (tabs == nullptr) return "none";
    const QRect tab = tabs->tabRect(words.value(2).toInt());
    return RectText(*tabs, QRect(tabs->mapToGlobal(tab.topLeft()), tab.size()));
  }
  // "cell VIEW ROW COLUMN": where a cell of a grid lies, by the model's row
  // and column, scrolled into view first; "celltext" what it shows.
  if (verb == "cell" || verb == "celltext") {
    auto* view = qobject_cast<QAbstractItemView*>(widget);
    if (view == nullptr) return "none";
    const QModelIndex index = view->model()->index(words.value(2).toInt(), words.value(3).toInt());
    if (verb == "celltext") return index.data().toString().toUtf8();
    view->scrollTo(index);
    const QRect cell = view->visualRect(index);
    return RectText(*view, QRect(view->viewport()->mapToGlobal(cell.topLeft()), cell.size()));
  }
  if (verb == "faults") return LayoutFaults(*widget);
  if (verb == "text") return ShownText(*widget).replace(u'\n', QLatin1String("\\n")).toUtf8();
  if (verb == "shot") {
    // The pixels the X server shows, not the widget painting itself again.
    QScreen* screen = widget->screen();
    const QRect area = widget->frameGeometry();
    const QPixmap pixels = screen->grabWindow(0, area.x(), area.y(), area.width(), area.height());
    return pixels.save(QString::fromUtf8(words.value(2)), "PNG") ? "ok" : "failed";
  }
  return "unknown request";
}

// Qt makes the probe when the program starts with QT_QPA_GENERIC_PLUGINS
// naming it; the socket's path comes from QUENZO_PROBE_SOCKET.
class WindowProbePlugin : public QGenericPlugin {
  Q_OBJECT
  Q_PLUGIN_METADATA(IID QGenericPluginFactoryInterface_iid FILE "probe.json")

 public:
  QObject* create(const QString& key, const QString&) override {
    if (key.compare(QLatin1String("quenzoprobe"), Qt::CaseInsensitive) != 0) return nullptr;
    return new WindowProbe(qEnvironmentVariable("QUENZO_PROBE_SOCKET"));
  }
};

}  // namespace quenzo::end_to_end

#include "window_probe.moc"
