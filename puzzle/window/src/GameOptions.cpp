#include "zarnel/window/GameOptions.h"

#include <ostream>
#include <vector>

namespace U_Zarnel {

namespace {

std::optional<TGameStart> Refuse(std::ostream& Err, const std::string& Fault) {
  Err << "zarnel: " << Fault << '\n' << GameUsage << '\n';
  return std::nullopt;
}

}  // namespace

std::optional<TGameStart> ParseGameArguments(int argc, const char* const* argv, std::ostream& Err) {
  bool Today = false;
  std::optional<std::string> LevelName;
  bool OptionsEnded = false;
  std::vector<std::string> Puzzles;
  for (int i = 1; i < argc; ++i) {
    const std::string Arg = argv[i];
    if (OptionsEnded || Arg == "-" || !Arg.starts_with('-')) {
      Puzzles.push_back(Arg);
    } else if (Arg == "--") {
      OptionsEnded = true;
    } else if (Arg == "--today") {
      Today = true;
    } else if (Arg == "--level" || Arg.starts_with("--level=")) {
      if (LevelName) return Refuse(Err, "--level is given twice");
      if (Arg != "--level") {
        LevelName = Arg.substr(Arg.find('=') + 1);
      } else if (i + 1 < argc) {
        LevelName = argv[++i];
      } else {
        return Refuse(Err, "--level wants a level: easy, medium or hard");
      }
    } else {
      return Refuse(Err, "unknown option '" + Arg + "'");
    }
  }
  if (Puzzles.size() + (Today ? 1 : 0) > 1) return Refuse(Err, "one puzzle at a time");
  std::optional<TLevel> Level;
  if (LevelName) {
    Level = ParseLevel(*LevelName);
    if (!Level) return Refuse(Err, "--level wants easy, medium or hard, not '" + *LevelName + "'");
    if (!Today) return Refuse(Err, "--level goes with --today");
  }
  if (Today) return TGameStart{TGameStart::TKind::TodaysPuzzle, {}, Level};
  if (Puzzles.empty()) return TGameStart{};
  if (Puzzles.front().empty()) return Refuse(Err, "the puzzle file name is empty");
  const std::string FileName = Puzzles.front() == "-" ? "/dev/stdin" : Puzzles.front();
  return TGameStart{TGameStart::TKind::PuzzleFile, FileName};
}

}  // namespace U_Zarnel
