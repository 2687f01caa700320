// The puzzle that the game's start asks for, or the printed one when it cannot be had.
#pragma once

#include "zarnel/puzzle/Puzzle.h"
#include "zarnel/window/GameOptions.h"

namespace U_Zarnel {

// A puzzle file that cannot be read or is refused, or a today's puzzle that cannot be made, is
// shown in the application's error box with the reason, and the printed puzzle is played instead.
// Today's puzzle comes from Full.Dic in the program's folder and the built-in common list, at the
// level asked for or its weekday's.
TPuzzle PuzzleToPlay(const TGameStart& Start);

}  // namespace U_Zarnel
