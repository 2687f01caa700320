// The game's command line, zarnel [PUZZLE | --today]: which puzzle to play.
#pragma once

#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>

namespace U_Zarnel {

struct TGameStart {
  enum class TKind {
    PrintedPuzzle,  // no arguments: the game as it always was
    PuzzleFile,     // a puzzle file, "-" for standard input
    TodaysPuzzle,   // --today: today's puzzle made from Full.Dic and the common list
  };
  TKind Kind = TKind::PrintedPuzzle;
  std::string FileName;
};

inline constexpr std::string_view GameUsage =
    "Usage: zarnel [PUZZLE | --today | -h|--help | -V|--version]";

// What the arguments (after the program's name) ask for. "--" ends the options. An unknown
// option, or more than one puzzle, prints the fault and GameUsage on Err and gives nullopt.
std::optional<TGameStart> ParseGameArguments(int argc, const char* const* argv, std::ostream& Err);

}  // namespace U_Zarnel
