#include "zarnel/window/Zarnel.h"

#include <cstdio>
#include <optional>
#include <string>

#include "zarnel/platform/qt/Application.h"
#include "zarnel/platform/qt/StartLimits.h"
#include "zarnel/window/PuzzleToPlay.h"

namespace U_Zarnel {

int RunZarnel(int argc, char** argv, const TGameStart& Start, const TBeforeRun& BeforeRun) {
  // The limits first: looking for a display takes descriptors and memory too.
  std::optional<std::string> reason = Platform::StartLimitsProblem();
  if (!reason) reason = Platform::MissingDisplayReason();
  if (reason) {
    std::fprintf(stderr, "%s: %s\n", Platform::ApplicationTitle().toLocal8Bit().constData(),
                 reason->c_str());
    return 1;
  }
  Platform::TApplication Application(argc, argv);
  // The desktop entry's id: a Wayland desktop matches the window to the entry by it.
  QGuiApplication::setDesktopFileName(QStringLiteral(ZARNEL_APP_ID));
  // Any error box about the puzzle comes before the window, as the word list's messages do.
  Form1 = Application.CreateForm<TForm1>(PuzzleToPlay(Start));
  if (BeforeRun) BeforeRun(*Form1);
  return Application.Run();
}

}  // namespace U_Zarnel
