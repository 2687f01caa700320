// The program: the application, its one window, and the event loop until the window is closed.
// The shared dictionaries already exist here, made while the program's units started.
#include <cstdio>

#include "platform/qt/Application.h"
#include "window/U_Zarnel.h"

int main(int argc, char** argv) {
  if (const auto reason = Platform::MissingDisplayReason()) {
    std::fprintf(stderr, "%s: %s\n", Platform::ApplicationTitle().toLocal8Bit().constData(),
                 reason->c_str());
    return 1;
  }
  Platform::TApplication Application(argc, argv);
  U_Zarnel::Form1 = Application.CreateForm<U_Zarnel::TForm1>();
  return Application.Run();
}
