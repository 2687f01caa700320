#include "window/Zarnel.h"

#include <cstdio>

#include "platform/qt/Application.h"

namespace U_Zarnel {

int RunZarnel(int argc, char** argv, const TBeforeRun& BeforeRun) {
  if (const auto reason = Platform::MissingDisplayReason()) {
    std::fprintf(stderr, "%s: %s\n", Platform::ApplicationTitle().toLocal8Bit().constData(),
                 reason->c_str());
    return 1;
  }
  Platform::TApplication Application(argc, argv);
  Form1 = Application.CreateForm<TForm1>();
  if (BeforeRun) BeforeRun(*Form1);
  return Application.Run();
}

}  // namespace U_Zarnel
