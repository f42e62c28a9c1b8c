#pragma once

#include <QByteArray>
#include <QObject>

class QLocalServer;
class QLocalSocket;

namespace quenzo::end_to_end {

// Lets the end-to-end test look at the program it drives: loaded into the
// real program as a Qt plug-in, it answers requests on a local socket with
// where a named widget is on the screen and what it shows, and saves
// screenshots taken from the X server. It never changes the program: every
// input comes from the test through the X server, as a user's would.
//
// One request per line, one answer per line. NAME is a widget's object name;
// "modal" names the box or dialog waiting for an answer and "modal/NAME" a
// widget inside it.
//   rect NAME          x y width height of the visible widget NAME in the X
//                      server's pixels, or "none"
//   tab NAME INDEX     the same for tab INDEX of the tab bar NAME
//   text NAME          the text NAME shows ("\n" as the two characters \n)
//   visible NAME       "1" when the window or widget NAME is shown, else "0"
//   faults NAME        controls of the window NAME cut by its edge, too small
//                      for their text or lying on one another, or "none"
//   modal              the title of the box or dialog waiting for an answer, or "none"
//   shot NAME PATH     saves the screen's pixels of the window NAME as PNG; "ok"
class WindowProbe : public QObject {
  Q_OBJECT

 public:
  explicit WindowProbe(const QString& socket_path);

 private:
  void Serve(QLocalSocket* client);
  QByteArray Answer(const QByteArray& request) const;

  QLocalServer* server_;
};

}  // namespace quenzo::end_to_end
