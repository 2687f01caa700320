// puzzle [DIC] [PUZZLE]: every way to finish the printed puzzle, or a puzzle file, that the word
// list allows.
#include <sys/stat.h>

#include <fstream>
#include <limits>
#include <ostream>
#include <string>
#include <vector>

#include "Command.h"
#include "LoadedDic.h"
#include "StandardInput.h"
#include "zarnel/platform/FileError.h"
#include "zarnel/platform/IniFile.h"
#include "zarnel/platform/Strings.h"
#include "zarnel/platform/WholeFile.h"
#include "zarnel/puzzle/DicPuzzles.h"
#include "zarnel/puzzle/PuzzleFile.h"
#include "zarnel/puzzle/Solver.h"

namespace ZarnelDic {

namespace {

constexpr std::string_view Section = "Puzzle";

// Whether the first line of a regular file that is neither blank nor a comment opens the section
// [Puzzle], as the lines a puzzle file starts with do, whatever its size: comments are skipped,
// not kept, and the header's line is read no further than a name's length.
bool BeginsWithThePuzzleSection(const std::string& FileName) {
  std::ifstream In(FileName, std::ios::binary);
  constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";
  if (In.peek() == static_cast<unsigned char>(ByteOrderMark[0])) {
    char Mark[3] = {};
    In.read(Mark, sizeof Mark);
    if (std::string_view(Mark, static_cast<std::size_t>(In.gcount())) != ByteOrderMark)
      return false;
  }
  for (;;) {
    int Character = In.get();
    while (Character == ' ' || Character == '\t' || Character == '\r' || Character == '\n')
      Character = In.get();
    if (Character != ';' && Character != '#') {
      if (Character != '[') return false;
      std::string Header(Section.size() + 16, '\0');
      In.getline(Header.data(), static_cast<std::streamsize>(Header.size()), ']');
      if (!In) return false;
      Header.resize(static_cast<std::size_t>(In.gcount() - 1));
      const auto First = Header.find_first_not_of(" \t");
      const auto Last = Header.find_last_not_of(" \t");
      return First != std::string::npos &&
             Platform::LowerCase(Header.substr(First, Last - First + 1)) ==
                 Platform::LowerCase(Section);
    }
    In.ignore(std::numeric_limits<std::streamsize>::max(), '\n');
  }
}

// Whether a lone operand is the puzzle rather than the word list: a regular file that begins
// with the section [Puzzle] (one too large for a puzzle is then refused as the puzzle it is), or
// one no larger than a puzzle file may be with a key of that section further on. A word list is
// told apart by the section, which no word list needs; a larger one is read here only up to its
// first line that is no comment.
bool IsPuzzleFile(const std::string& Operand) {
  struct stat Info {};
  if (Operand == StandardStream || stat(Operand.c_str(), &Info) != 0 || !S_ISREG(Info.st_mode))
    return false;
  if (BeginsWithThePuzzleSection(Operand)) return true;
  std::string Text;
  try {
    Text = Platform::ReadWholeFile(Operand, {.SpecialFiles = Platform::TSpecialFiles::Refuse,
                                             .MaxBytes = Platform::MaxSettingsFileBytes});
  } catch (const Platform::EFileError&) {
    return false;  // the word list's load says what is wrong with it
  }
  for (const char* Key : {"Title", "Words", "Letters"})
    if (Platform::FindIniValue(Text, Section, Key)) return true;
  return false;
}

TExitStatus RunPuzzle(const TInvocation& Call) {
  std::vector<std::string> Operands = Call.Arguments.Operands;
  if (Operands.size() > 1 && Operands[0] == StandardStream && Operands[1] == StandardStream)
    throw EUsageError("DIC and PUZZLE cannot both be standard input");
  // The word list left out is the installed one, as for every other command.
  if (Operands.empty() || (Operands.size() == 1 && IsPuzzleFile(Operands[0])))
    Operands.insert(Operands.begin(), InstalledWordList());
  const U_Zarnel::TPuzzle Puzzle = Operands.size() < 2
                                       ? U_Zarnel::PrintedPuzzle()
                                       : U_Zarnel::ReadPuzzleFile(InputFileName(Operands[1]));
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
