// The program's start: the application, its one window, and the event loop until the window is
// closed. The shared dictionaries already exist by then, made while the program's units started.
#pragma once

#include <functional>

#include "zarnel/window/GameOptions.h"
#include "zarnel/window/U_Zarnel.h"

namespace U_Zarnel {

// Called once the window is created (its word list loaded), before the event loop shows it.
using TBeforeRun = std::function<void(TForm1& Form)>;

// Runs the program on the puzzle that Start asks for (see PuzzleToPlay) and gives its exit code;
// without a desktop it says so in one line and ends.
int RunZarnel(int argc, char** argv, const TGameStart& Start = {},
              const TBeforeRun& BeforeRun = {});

}  // namespace U_Zarnel
