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
    } else {
      return Refuse(Err, "unknown option '" + Arg + "'");
    }
  }
  if (Puzzles.size() + (Today ? 1 : 0) > 1) return Refuse(Err, "one puzzle at a time");
  if (Today) return TGameStart{TGameStart::TKind::TodaysPuzzle, {}};
  if (Puzzles.empty()) return TGameStart{};
  if (Puzzles.front().empty()) return Refuse(Err, "the puzzle file name is empty");
  const std::string FileName = Puzzles.front() == "-" ? "/dev/stdin" : Puzzles.front();
  return TGameStart{TGameStart::TKind::PuzzleFile, FileName};
}

}  // namespace U_Zarnel
