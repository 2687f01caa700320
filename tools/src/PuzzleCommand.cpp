// puzzle DIC: every way to finish the puzzle that the word list allows.
#include <ostream>

#include "Command.h"
#include "LoadedDic.h"
#include "puzzle/Solver.h"

namespace ZarnelDic {

namespace {

TExitStatus RunPuzzle(const TInvocation& Call) {
  UDict::TDic Dic(false);
  LoadWordList(Dic, Call.Arguments.Operands[0]);
  const auto Solutions =
      U_Zarnel::SolvePuzzle([&Dic](const std::string& Word) { return Dic.IsValidWord(Word); });
  for (const U_Zarnel::TSolution& Solution : Solutions) {
    const char* Separator = "";
    for (const std::string& Word : Solution) {
      Call.Out << Separator << Word;
      Separator = " ";
    }
    Call.Out << '\n';
  }
  Call.Out << Solutions.size() << (Solutions.size() == 1 ? " solution\n" : " solutions\n");
  return Solutions.empty() ? ExitNegative : ExitSuccess;
}

}  // namespace

const TCommand PuzzleCommand = {
    "puzzle",
    "DIC",
    "      Every complete solution of the puzzle that DIC allows (each of the ten\n"
    "      letters used once; DORK always counts), one per line as its ten words,\n"
    "      then the count as \"1 solution\" or \"N solutions\". Exit status 1 when\n"
    "      there is none.",
    {},
    1,
    1,
    RunPuzzle};

}  // namespace ZarnelDic
