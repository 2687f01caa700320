// The options that only tell about the game and start no window: its help and its version.
#pragma once

#include <iosfwd>
#include <optional>

namespace U_Zarnel {

// When the command line is "-h"/"--help" or "-V"/"--version", prints the answer to Out and gives
// the exit status; otherwise gives nothing and the game starts as usual.
std::optional<int> AnswerInfoOption(int argc, const char* const* argv, std::ostream& Out);

}  // namespace U_Zarnel
