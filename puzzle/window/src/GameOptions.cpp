#include "zarnel/window/GameOptions.h"

#include <array>
#include <ostream>
#include <vector>

#include "zarnel/puzzle/PuzzleRequest.h"

namespace U_Zarnel {

namespace {

using TAction = TGameCommand::TAction;

struct TOption {
  std::string_view Short;
  std::string_view Long;
  TAction Action;  // Play for --today
};

constexpr std::array<TOption, 3> Options = {{
    {"", "--today", TAction::Play},
    {"-h", "--help", TAction::ShowHelp},
    {"-V", "--version", TAction::ShowVersion},
}};

// Not among Options: it takes a value, and only with --today.
constexpr TOption LevelOption = {"", "--level", TAction::Play};

const TOption* FindOption(std::string_view Arg) {
  for (const TOption& Option : Options) {
    if (Arg == Option.Long || (!Option.Short.empty() && Arg == Option.Short)) return &Option;
  }
  return nullptr;
}

// The known option that "--NAME=VALUE" gives a value to, or nothing.
std::string_view OptionWithValue(std::string_view Arg) {
  const auto Equals = Arg.find('=');
  if (!Arg.starts_with("--") || Equals == std::string_view::npos) return {};
  const TOption* Option = FindOption(Arg.substr(0, Equals));
  return Option ? Option->Long : std::string_view();
}

// An argument as given, with what it is.
struct TGiven {
  std::string Arg;
  const TOption* Option;  // nullptr for a puzzle
};

std::string Described(const TGiven& Given) {
  return Given.Option ? Given.Arg : "the puzzle '" + Given.Arg + "'";
}

std::optional<TGameCommand> Refuse(std::ostream& Err, const std::string& Fault) {
  Err << "zarnel: " << Fault << '\n' << GameUsage << '\n';
  return std::nullopt;
}

}  // namespace

std::optional<TGameCommand> ParseGameArguments(int argc, const char* const* argv,
                                               std::ostream& Err) {
  bool OptionsEnded = false;
  std::optional<std::string> LevelName;
  std::vector<TGiven> Given;
  for (int i = 1; i < argc; ++i) {
    const std::string Arg = argv[i];
    if (OptionsEnded || Arg == "-" || !Arg.starts_with('-')) {
      Given.push_back({Arg, nullptr});
    } else if (Arg == "--") {
      OptionsEnded = true;
    } else if (Arg == LevelOption.Long || Arg.starts_with("--level=")) {
      if (LevelName) return Refuse(Err, "--level is given twice");
      if (Arg != LevelOption.Long) {
        LevelName = Arg.substr(Arg.find('=') + 1);
      } else if (i + 1 < argc) {
        LevelName = argv[++i];
      } else {
        return Refuse(Err, "--level wants a level: easy, medium or hard");
      }
      Given.push_back({std::string(LevelOption.Long), &LevelOption});
    } else if (const TOption* Option = FindOption(Arg)) {
      Given.push_back({Arg, Option});
    } else if (const std::string_view Named = OptionWithValue(Arg); !Named.empty()) {
      return Refuse(Err, std::string(Named) + " takes no value");
    } else {
      return Refuse(Err, "unknown option '" + Arg + "'");
    }
  }

  // The help or the version answers alone: anything beside it would be left undone.
  for (const TGiven& Answer : Given) {
    if (!Answer.Option || Answer.Option->Action == TAction::Play) continue;
    for (const TGiven& Other : Given) {
      if (Other.Option != Answer.Option) {
        return Refuse(Err, Answer.Arg + " cannot be combined with " + Described(Other));
      }
    }
    return TGameCommand{Answer.Option->Action, {}};
  }

  bool Today = false;
  std::vector<std::string> Puzzles;
  for (const TGiven& Each : Given) {
    if (Each.Option == &LevelOption) continue;
    if (Each.Option) {
      Today = true;
    } else {
      Puzzles.push_back(Each.Arg);
    }
  }
  if (Puzzles.size() + (Today ? 1 : 0) > 1) return Refuse(Err, "one puzzle at a time");
  std::optional<TLevel> Level;
  if (LevelName) {
    try {
      Level = ReadLevel(*LevelName);
    } catch (const EPuzzleRequestError& Error) {
      return Refuse(Err, "--level " + std::string(Error.what()));
    }
    if (!Today) return Refuse(Err, "--level goes with --today");
  }
  if (Today) return TGameCommand{TAction::Play, {TGameStart::TKind::TodaysPuzzle, {}, Level}};
  if (Puzzles.empty()) return TGameCommand{};
  const std::string& Puzzle = Puzzles.front();
  if (Puzzle.empty()) return Refuse(Err, "the puzzle file name is empty");
  const std::string FileName = Puzzle == "-" ? "/dev/stdin" : Puzzle;
  return TGameCommand{TAction::Play, {TGameStart::TKind::PuzzleFile, FileName}};
}

}  // namespace U_Zarnel
