// The game's command line, zarnel [PUZZLE | --today] or only its help or version: which puzzle
// to play.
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
    "Usage: zarnel [PUZZLE | --today | -h|--help | -V|--version]";

// What the arguments (after the program's name) ask for. "--" ends the options. The help and the
// version stand alone, and no option takes a value. An unknown option, an option with a value,
// the help or the version with any other argument, or more than one puzzle prints what is wrong
// and GameUsage on Err and gives nullopt.
std::optional<TGameCommand> ParseGameArguments(int argc, const char* const* argv,
                                               std::ostream& Err);

}  // namespace U_Zarnel
