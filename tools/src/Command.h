// What every command of the tool is: its name, how it is called, its help, and how it runs.
#pragma once

#include <cstddef>
#include <iosfwd>
#include <span>
#include <string_view>

#include "CommandLine.h"
#include "zarnel/platform/ConsoleUi.h"

namespace ZarnelDic {

// Exit statuses, as Unix tools use them.
enum TExitStatus : int {
  ExitSuccess = 0,
  ExitNegative = 1,  // the answer is no: a word missing, a faulty line, no solution, ...
  ExitTrouble = 2,   // bad usage or a file that could not be read or written
};

struct TInvocation {
  const TArguments& Arguments;
  Platform::TConsoleUi& Console;
  std::ostream& Out;
};

struct TCommand {
  std::string_view Name;
  std::string_view Synopsis;  // what follows the name in the usage line
  // Lines of help, each indented by the help's layout; ends without a line break.
  std::string_view Description;
  std::span<const TOptionRule> Options;
  std::size_t MinOperands;
  std::size_t MaxOperands;
  TExitStatus (*Run)(const TInvocation&);
};

inline constexpr std::size_t AnyNumber = static_cast<std::size_t>(-1);

extern const TCommand ConvertCommand;
extern const TCommand LookupCommand;
extern const TCommand ListCommand;
extern const TCommand InfoCommand;
extern const TCommand CheckCommand;
extern const TCommand PuzzleCommand;
extern const TCommand GenerateCommand;
extern const TCommand MatchCommand;
extern const TCommand AnagramCommand;
extern const TCommand RackCommand;

}  // namespace ZarnelDic
