/*
 * Takes the arguments from the first word to the exit status. The first word is answered here when
 * it asks for help or the version, and is otherwise looked up in a table of commands, whose
 * operand limits are checked before the command's function runs. Failures travel as exceptions: a
 * usage error inside a command gains a hint naming that command on its way out, and the outermost
 * function turns what it catches into the trouble status.
 */
#include "Tool.h"

#include <algorithm>
#include <array>
#include <exception>
#include <ostream>

#include "Command.h"
#include "LoadedDic.h"
#include "Usage.h"

namespace ZarnelDic {

namespace {

// The order is that of the general help. The size must match the entries: a larger one would leave
// null pointers, which FindCommand follows.
const std::array<const TCommand*, 10> Commands = {
    &ConvertCommand, &LookupCommand,   &ListCommand,  &InfoCommand,    &CheckCommand,
    &PuzzleCommand,  &GenerateCommand, &MatchCommand, &AnagramCommand, &RackCommand};

std::string HelpHint(std::string_view CommandName) {
  std::string Hint = "(see '" + std::string(ProgramName);
  if (!CommandName.empty()) Hint += " " + std::string(CommandName);
  return Hint + " --help')";
}

const TCommand* FindCommand(std::string_view Name) {
  const auto found = std::find_if(Commands.begin(), Commands.end(),
                                  [&](const TCommand* Command) { return Command->Name == Name; });
  return found == Commands.end() ? nullptr : *found;
}

TExitStatus RunCommand(const TCommand& Command, std::span<const std::string> Args,
                       Platform::TConsoleUi& Console, std::ostream& Out) {
  const TArguments Arguments = ParseArguments(Args, Command.Options);
  // Help is answered before the operands are counted, so match --help works without a pattern.
  if (Arguments.HelpAsked) {
    PrintCommandHelp(Out, Command);
    return ExitSuccess;
  }
  const std::size_t Count = Arguments.Operands.size();
  if (Count < Command.MinOperands)
    throw EUsageError("missing operand: " + std::string(Command.Name) + " " +
                      std::string(Command.Synopsis));
  // MaxOperands is also the index of the first operand too many: with a limit of 2, three operands
  // name Operands[2].
  if (Count > Command.MaxOperands)
    throw EUsageError("unexpected operand '" + Arguments.Operands[Command.MaxOperands] + "'");
  Console.SetForce(Arguments.Has("force"));
  return Command.Run({Arguments, Console, Out});
}

TExitStatus Dispatch(std::span<const std::string> Args, Platform::TConsoleUi& Console,
                     std::ostream& Out) {
  if (Args.empty()) throw EUsageError("missing command " + HelpHint({}));
  const std::string& First = Args.front();
  if (First == "-h" || First == "--help") {
    PrintHelp(Out, Commands);
    return ExitSuccess;
  }
  if (First == "-V" || First == "--version") {
    PrintVersion(Out);
    return ExitSuccess;
  }
  for (const char* Option : {"--help=", "--version="})
    if (First.starts_with(Option))
      throw EUsageError("option '" + First.substr(0, First.find('=')) + "' takes no value " +
                        HelpHint({}));
  const TCommand* Command = FindCommand(First);
  if (Command == nullptr) {
    const char* What = First.starts_with('-') ? "unknown option '" : "unknown command '";
    throw EUsageError(What + First + "' " + HelpHint({}));
  }
  try {
    return RunCommand(*Command, Args.subspan(1), Console, Out);
  } catch (const EUsageError& Error) {
    // For match without operands the text becomes "missing operand: match PATTERN [DIC] (see
    // 'zarnel-dic match --help')".
    throw EUsageError(std::string(Error.what()) + " " + HelpHint(Command->Name));
  }
}

}  // namespace

int RunTool(std::span<const std::string> Args, Platform::TConsoleUi& Console, std::ostream& Out) {
  try {
    const TExitStatus Status = Dispatch(Args, Console, Out);
    // Buffered output may fail only now, so a command that succeeded still ends in trouble when
    // its last bytes cannot be written.
    if (!Out.flush()) {
      Console.ShowError("Unable to write to standard output");
      return ExitTrouble;
    }
    return Status;
  } catch (const EUsageError& Error) {
    Console.ShowError(Error.what());
  } catch (const EReported&) {
    // The loader has shown its message already.
  } catch (const std::exception& Error) {
    Console.ShowError(Error.what());
  }
  return ExitTrouble;
}

}  // namespace ZarnelDic
