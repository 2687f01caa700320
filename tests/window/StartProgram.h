// Starts the window as the program does (created by the application, then shown by its event
// loop) and closes it once the loop has shown it.
#pragma once

#include <QTimer>

#include "zarnel/platform/qt/Application.h"
#include "zarnel/window/U_Zarnel.h"

struct TStartedProgram {
  U_Zarnel::TForm1* Form = nullptr;
  bool ShownByTheLoop = false;
};

inline TStartedProgram StartAndClose(Platform::TApplication& Application) {
  TStartedProgram started;
  started.Form = Application.CreateForm<U_Zarnel::TForm1>();
  QTimer::singleShot(0, started.Form, [&started] {
    started.ShownByTheLoop = started.Form->isVisible();
    started.Form->close();
  });
  Application.Run();
  return started;
}
