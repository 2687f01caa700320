// The tool as a whole: picks the command, parses its arguments, runs it, and turns every failure
// into a message and an exit status.
#pragma once

#include <iosfwd>
#include <span>
#include <string>

#include "zarnel/platform/ConsoleUi.h"

namespace ZarnelDic {

// Args without the program's name. Output goes to Out; messages and errors to Console, which
// must also be the UI back end in use.
int RunTool(std::span<const std::string> Args, Platform::TConsoleUi& Console, std::ostream& Out);

}  // namespace ZarnelDic
