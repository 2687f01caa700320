// puzzle DIC [PUZZLE]: every way to finish the printed puzzle, or a puzzle file, that the word list
// allows.
#include <ostream>

#include "Command.h"
#include "LoadedDic.h"
#include "zarnel/puzzle/PuzzleFile.h"
#include "zarnel/puzzle/Solver.h"

namespace ZarnelDic {

namespace {

TExitStatus RunPuzzle(const TInvocation& Call) {
  const auto& Operands = Call.Arguments.Operands;
  if (Operands.size() > 1 && Operands[0] == StandardStream && Operands[1] == StandardStream)
    throw EUsageError("DIC and PUZZLE cannot both be standard input");
  const U_Zarnel::TPuzzle Puzzle = Operands.size() < 2 ? U_Zarnel::PrintedPuzzle()
                                   : Operands[1] == StandardStream
                                       ? U_Zarnel::ReadPuzzleFile("/dev/stdin")
                                       : U_Zarnel::ReadPuzzleFile(Operands[1]);
  UDict::TDic Dic(false);
  LoadWordList(Dic, Operands[0]);
  const auto Solutions = U_Zarnel::SolvePuzzle(
      Puzzle, [&Dic](const std::string& Word) { return Dic.IsValidWord(Word); });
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
    "DIC [PUZZLE]",
    "      Every complete solution of the printed puzzle, or of the puzzle file\n"
    "      PUZZLE, that DIC allows (each of the ten letters used once; DORK always\n"
    "      counts), one per line as its ten words, then the count as \"1 solution\"\n"
    "      or \"N solutions\". Exit status 1 when there is none; 2 when PUZZLE cannot\n"
    "      be read or breaks the puzzle file's rules.",
    {},
    1,
    2,
    RunPuzzle};

}  // namespace ZarnelDic
