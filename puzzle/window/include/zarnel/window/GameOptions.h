// The game's command line, zarnel [PUZZLE | --today [--level LEVEL]] or only its help or
// version: which puzzle to play.
#pragma once

#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>

#include "zarnel/puzzle/Level.h"

namespace U_Zarnel {

struct TGameStart {
  enum class TKind {
    PrintedPuzzle,  // no arguments: the game as it always was
    PuzzleFile,     // a puzzle file, "-" for standard input
    TodaysPuzzle,   // --today: today's puzzle made from Full.Dic and the common list
  };
  TKind Kind = TKind::PrintedPuzzle;
  std::string FileName;
  // --level: today's puzzle at this level rather than its weekday's.
  std::optional<TLevel> Level = std::nullopt;
};

// What the command line asks for: a game, or an answer that starts no window.
struct TGameCommand {
  enum class TAction {
    Play,         // Start says which puzzle
    ShowHelp,     // -h, --help
    ShowVersion,  // -V, --version
  };
  TAction Action = TAction::Play;
  TGameStart Start;
};

inline constexpr std::string_view GameUsage =
    "Usage: zarnel [PUZZLE | --today [--level LEVEL] | -h|--help | -V|--version]";

// What the arguments (after the program's name) ask for. "--" ends the options. The help and the
// version stand alone, and no option but --level takes a value, as the next argument or after
// "=". An unknown option, an option with a value, the help or the version with any other
// argument, a level other than easy, medium or hard, --level without --today, or more than one
// puzzle prints what is wrong and GameUsage on Err and gives nullopt.
std::optional<TGameCommand> ParseGameArguments(int argc, const char* const* argv,
                                               std::ostream& Err);

}  // namespace U_Zarnel
