// The answers that start no window: the game's help and its version.
#pragma once

#include <iosfwd>

#include "zarnel/window/GameOptions.h"

namespace U_Zarnel {

// Prints the help or the version (Action is ShowHelp or ShowVersion) to Out and gives the exit
// status: 0, or 2 after a line on Err when Out could not take it all, as a full disk or a closed
// standard output leaves it.
int AnswerInfoOption(TGameCommand::TAction Action, std::ostream& Out, std::ostream& Err);

}  // namespace U_Zarnel
