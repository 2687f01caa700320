// The game's start-up, timed as a whole process: it starts exactly as the program does and ends
// once the window has been painted for the first time. Its folder decides the word list it loads.
#include <QCoreApplication>
#include <QEvent>
#include <QObject>

#include "zarnel/window/Zarnel.h"

namespace {

// Ends the event loop after the first paint of the watched window. The window paints itself and
// its controls in one pass, so a quit queued at its own paint event runs once the frame is done.
class TQuitAfterFirstPaint : public QObject {
 protected:
  bool eventFilter(QObject* Watched, QEvent* Event) override {
    if (Event->type() == QEvent::Paint && !Painted) {
      Painted = true;
      QMetaObject::invokeMethod(QCoreApplication::instance(), &QCoreApplication::quit,
                                Qt::QueuedConnection);
    }
    return QObject::eventFilter(Watched, Event);
  }

 private:
  bool Painted = false;
};

}  // namespace

int main(int argc, char** argv) {
  TQuitAfterFirstPaint QuitAfterFirstPaint;
  // The game started without arguments: the printed puzzle.
  return U_Zarnel::RunZarnel(argc, argv, U_Zarnel::TGameStart{},
                             [&QuitAfterFirstPaint](U_Zarnel::TForm1& Form) {
                               Form.installEventFilter(&QuitAfterFirstPaint);
                             });
}
