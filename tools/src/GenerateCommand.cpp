// generate [DIC]: a new puzzle file, the same for everyone with the same lists and seed or date.
#include <charconv>
#include <cstdint>
#include <ostream>

#include "Command.h"
#include "LoadedDic.h"
#include "SameFile.h"
#include "zarnel/platform/TextFile.h"
#include "zarnel/platform/WholeFile.h"
#include "zarnel/puzzle/DicPuzzles.h"
#include "zarnel/puzzle/Generator.h"
#include "zarnel/puzzle/PuzzleDate.h"
#include "zarnel/puzzle/PuzzleFile.h"

namespace ZarnelDic {

namespace {

constexpr TOptionRule Options[] = {
    {"common", true}, {"seed", true}, {"date", true}, {"output", true, 'o'}};

std::uint64_t SeedOption(const std::string& Value) {
  std::uint64_t Seed = 0;
  const char* End = Value.data() + Value.size();
  const auto [Stop, Error] = std::from_chars(Value.data(), End, Seed);
  if (Value.empty() || Error != std::errc() || Stop != End)
    throw EUsageError("--seed wants a whole number from 0 to 18446744073709551615, not '" + Value +
                      "'");
  return Seed;
}

U_Zarnel::TDate DateOption(const std::string& Value) {
  const auto Date = U_Zarnel::ParseDate(Value);
  if (!Date) throw EUsageError("--date wants a date written YYYY-MM-DD, not '" + Value + "'");
  return *Date;
}

TExitStatus RunGenerate(const TInvocation& Call) {
  const TArguments& Arguments = Call.Arguments;
  const auto SeedValue = Arguments.Value("seed");
  const auto DateValue = Arguments.Value("date");
  if (SeedValue && DateValue) throw EUsageError("--seed and --date cannot both be given");
  const auto Output = Arguments.Value("output");
  if (Output && Output->empty()) throw EUsageError("the output file name is empty");
  const std::string List = Arguments.Value("common").value_or(U_Zarnel::DefaultCommonList());
  const std::string DicName = WordListOperand(Arguments.Operands);
  if (List == StandardStream && DicName == StandardStream)
    throw EUsageError("DIC and LIST cannot both be standard input");
  // A puzzle file saved over a word list it was made from would leave no list to make it again.
  RefuseOutputOverInput(Output.value_or(std::string(StandardStream)), {DicName, List});
  std::uint64_t Seed = 0;
  std::string Title;
  if (SeedValue) {
    Seed = SeedOption(*SeedValue);
    Title = U_Zarnel::SeedTitle(Seed);
  } else {
    const U_Zarnel::TDate Date = DateValue ? DateOption(*DateValue) : U_Zarnel::Today();
    Seed = U_Zarnel::DateSeed(Date);
    Title = U_Zarnel::DateTitle(Date);
  }

  UDict::TDic Dic(false);
  LoadWordList(Dic, DicName);
  const std::vector<std::string> CommonWords = U_Zarnel::CommonWordsOfList(
      Platform::ReadWholeFile(List == StandardStream ? "/dev/stdin" : List,
                              {.SpecialFiles = Platform::TSpecialFiles::ReadAsStream}));
  const U_Zarnel::TGeneratedPuzzle Made =
      U_Zarnel::GeneratePuzzle(CommonWords, U_Zarnel::WordCheckOf(Dic), Seed, Title);
  const std::vector<std::string> Lines =
      U_Zarnel::PuzzleFileLines(Made.Puzzle, {"difficulty " + std::to_string(Made.Difficulty) +
                                              " (words that fit but are not in the solution)"});
  if (Output && *Output != StandardStream) {
    Platform::SaveLines(*Output, Lines);
  } else {
    for (const std::string& Line : Lines) Call.Out << Line << "\r\n";
  }
  return ExitSuccess;
}

}  // namespace

const TCommand GenerateCommand = {
    "generate",
    "[--common LIST] [--seed N | --date DATE] [-o FILE] [DIC]",
    "      Makes a puzzle file for the game (standard output, or FILE with -o): ten\n"
    "      beginnings and ten letters whose only solution under the game's rule with\n"
    "      DIC (a word counts when DIC holds it; DORK always counts) is ten\n"
    "      four-letter words of LIST, as the puzzle command proves; at least six\n"
    "      beginnings take two or more of the letters. LIST is plain text, one word\n"
    "      a line (default " ZARNEL_COMMON_LIST
    "); only lines of four\n"
    "      small letters count, less Roman numerals and words without a vowel, so\n"
    "      that names, possessives and abbreviations stay out. The puzzle of DATE,\n"
    "      YYYY-MM-DD (default today), is titled \"Puzzle of 23 December 2026\", that\n"
    "      of --seed \"Puzzle N\". The same lists and the same seed or date give\n"
    "      the same file on every machine. A LIST or DIC of - is standard input, a\n"
    "      FILE of - standard output. A FILE that is DIC or LIST, or that may not be\n"
    "      written by its mode, is refused before anything is written.\n"
    "      A puzzle is harder the more words fit that are not in the solution:\n"
    "      beginnings that take several letters, and letters that fit several\n"
    "      beginnings, each a dead end to rule out. The line \"; difficulty N\"\n"
    "      counts them (the printed puzzle has 14 with Full.Dic); of the first four\n"
    "      puzzles a seed gives, the hardest is kept.",
    Options,
    0,
    1,
    RunGenerate};

}  // namespace ZarnelDic
