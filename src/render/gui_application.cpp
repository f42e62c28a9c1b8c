#include "render/gui_application.h"

#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QtGlobal>

#include <cstdio>
#include <cstdlib>

namespace quenzo::render {
namespace {

QtMessageHandler previous_handler = nullptr;

// Without a desktop session there is no runtime folder. Nothing here needs
// one, and Qt's notice about it would mix with the batch tool's own lines on
// standard error; every other message goes on as before.
void DropRuntimeFolderNotice(QtMsgType type, const QMessageLogContext& context,
                             const QString& message) {
  if (message.startsWith(QLatin1String("QStandardPaths: XDG_RUNTIME_DIR"))) return;
  if (previous_handler != nullptr) {
    previous_handler(type, context, message);
  } else {
    std::fprintf(stderr, "%s\n", qPrintable(message));
  }
}

}  // namespace

void EnsureGuiApplication() {
  if (QCoreApplication::instance() != nullptr) return;
  const char* platform = std::getenv("QT_QPA_PLATFORM");
  if (platform == nullptr || *platform == '\0') setenv("QT_QPA_PLATFORM", "offscreen", 1);
  previous_handler = qInstallMessageHandler(DropRuntimeFolderNotice);
  // Qt keeps references to argc and argv for the application's lifetime.
  static int argc = 1;
  static char name[] = "quenzo";
  static char* argv[] = {name, nullptr};
  // Never destroyed: tearing a QGuiApplication down during static
  // destruction races Qt's own global teardown.
  new QGuiApplication(argc, argv);
  // The font machinery below Qt sets itself up on first use; doing that
  // here, once, keeps drawings made at the same time on several threads
  // from racing to do it.
  QImage image(8, 8, QImage::Format_ARGB32);
  QPainter painter(&image);
  painter.drawText(QPointF(0, 8), QStringLiteral("0.1"));
}

}  // namespace quenzo::render
