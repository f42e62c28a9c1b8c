#include "ui/desktop_application.h"

#include <QByteArray>
#include <QString>

#include <cstdio>
#include <cstdlib>
#include <vector>

namespace quenzo::ui {
namespace {

constexpr char kNoDisplay[] = "quenzo: no display; the batch tool quenzo-batch needs none.\n";

// What a platform plug-in says when it finds no display to connect to: the
// X11 one, and the Wayland one.
constexpr const char* kNoDisplaySigns[] = {"could not connect to display",
                                           "Failed to create wl_display"};

struct HeldMessage {
  QtMsgType type;
  QByteArray category;
  QString text;
};

QtMessageHandler previous_handler = nullptr;
std::vector<HeldMessage> held_messages;
bool display_missing = false;

void Pass(QtMsgType type, const char* category, const QString& text) {
  const QMessageLogContext context(nullptr, 0, nullptr, category);
  if (previous_handler != nullptr) {
    previous_handler(type, context, text);
  } else {
    std::fprintf(stderr, "%s\n", qPrintable(text));
  }
}

void ReplayHeldMessages() {
  for (const HeldMessage& message : held_messages) {
    Pass(message.type, message.category.constData(), message.text);
  }
  held_messages.clear();
}

// While the application is made, the platform's messages are held back: if
// it then gives up for want of a display they are replaced by one line of
// our own, and otherwise they are passed on as they came.
void HoldPlatformMessages(QtMsgType type, const QMessageLogContext& context,
                          const QString& text) {
  for (const char* sign : kNoDisplaySigns) {
    if (text.contains(QLatin1String(sign))) display_missing = true;
  }
  if (type == QtFatalMsg) {
    if (display_missing) {
      std::fputs(kNoDisplay, stderr);
      std::_Exit(1);
    }
    ReplayHeldMessages();
    Pass(type, context.category, text);
    std::abort();
  }
  held_messages.push_back({type, QByteArray(context.category), text});
}

}  // namespace

std::unique_ptr<QApplication> MakeDesktopApplication(int& argc, char** argv) {
  previous_handler = qInstallMessageHandler(HoldPlatformMessages);
  auto application = std::make_unique<QApplication>(argc, argv);
  qInstallMessageHandler(previous_handler);
  ReplayHeldMessages();
  return application;
}

}  // namespace quenzo::ui
