// puzzle [DIC] [PUZZLE]: every way to finish the printed puzzle, or a puzzle file, that the word
// list allows.
#include <ostream>
#include <string>
#include <vector>

#include "Command.h"
#include "LoadedDic.h"
#include "zarnel/platform/FileError.h"
#include "zarnel/platform/IniFile.h"
#include "zarnel/platform/WholeFile.h"
#include "zarnel/puzzle/DicPuzzles.h"
#include "zarnel/puzzle/PuzzleFile.h"
#include "zarnel/puzzle/Solver.h"

namespace ZarnelDic {

namespace {

// Whether a lone operand is the puzzle rather than the word list: a regular file no larger than a
// puzzle file may be, with a key of section [Puzzle]. A word list of that size is told apart by
// the section, which no word list needs; a larger one is not even read here.
bool IsPuzzleFile(const std::string& Operand) {
  if (Operand == StandardStream) return false;
  std::string Text;
  try {
    Text = Platform::ReadWholeFile(Operand, {.SpecialFiles = Platform::TSpecialFiles::Refuse,
                                             .MaxBytes = Platform::MaxSettingsFileBytes});
  } catch (const Platform::EFileError&) {
    return false;  // the word list's load says what is wrong with it
  }
  for (const char* Key : {"Title", "Words", "Letters"})
    if (Platform::FindIniValue(Text, "Puzzle", Key)) return true;
  return false;
}

TExitStatus RunPuzzle(const TInvocation& Call) {
  std::vector<std::string> Operands = Call.Arguments.Operands;
  if (Operands.size() > 1 && Operands[0] == StandardStream && Operands[1] == StandardStream)
    throw EUsageError("DIC and PUZZLE cannot both be standard input");
  // The word list left out is the installed one, as for every other command.
  if (Operands.empty() || (Operands.size() == 1 && IsPuzzleFile(Operands[0])))
    Operands.insert(Operands.begin(), InstalledWordList());
  const U_Zarnel::TPuzzle Puzzle = Operands.size() < 2 ? U_Zarnel::PrintedPuzzle()
                                   : Operands[1] == StandardStream
                                       ? U_Zarnel::ReadPuzzleFile("/dev/stdin")
                                       : U_Zarnel::ReadPuzzleFile(Operands[1]);
  UDict::TDic Dic(false);
  LoadWordList(Dic, Operands[0]);
  const auto Solutions = U_Zarnel::SolvePuzzle(Puzzle, U_Zarnel::WordCheckOf(Dic));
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
    "[DIC] [PUZZLE]",
    "      Every complete solution of the printed puzzle, or of the puzzle file\n"
    "      PUZZLE, that DIC allows (each of the ten letters used once; DORK always\n"
    "      counts), one per line as its ten words, then the count as \"1 solution\"\n"
    "      or \"N solutions\". A lone operand that is a puzzle file (a section\n"
    "      [Puzzle]) is the PUZZLE. Exit status 1 when there is none; 2 when PUZZLE\n"
    "      cannot be read or breaks the puzzle file's rules.",
    {},
    0,
    2,
    RunPuzzle};

}  // namespace ZarnelDic
