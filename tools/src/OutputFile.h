// An output file named on the command line: a file that is there already is replaced only when
// the user says so, as the game's own saves ask.
#pragma once

#include <string>

#include "zarnel/platform/ConsoleUi.h"

namespace ZarnelDic {

// Throws EFileError "Unable to write to FILE: Permission denied" for a FILE its mode keeps from
// being written, before anything is asked: a yes could not help. Otherwise whether FILE may be
// written: a regular file that it would replace only after "Overwrite FILE?" is answered yes
// (on a terminal, or by -f); a new file, "-", a device or a FIFO at once.
bool OverwriteConfirmed(Platform::TConsoleUi& Console, const std::string& FileName);

}  // namespace ZarnelDic
