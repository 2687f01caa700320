// Makes new puzzles of the printed puzzle's kind: ten beginnings and ten letters whose one
// solution is ten common words, at a level the player chooses. The same words and the same seed
// give the same puzzle everywhere.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "zarnel/puzzle/CommonWords.h"
#include "zarnel/puzzle/Level.h"
#include "zarnel/puzzle/Puzzle.h"
#include "zarnel/puzzle/Solver.h"
#include "zarnel/puzzle/WordCheck.h"

namespace U_Zarnel {

// No puzzle could be made from the words given; the text says why, naming the list at fault.
class EGenerateError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// What a level asks of a puzzle, besides its one solution, measured as a model player solves it:
// one who knows the common words (scowl's size 50 or less) and the answers, and in each round
// places at once every beginning with one letter left among those words and every letter with one
// beginning left (see ReasoningSteps).
struct TLevelBand {
  int MinRounds;
  int MaxRounds;
  // Some round after the first places a single beginning: the one the player must find.
  bool NeedsSingleRound;
  int MinCommonDeadEnds;  // dead ends of size CommonDeadEndSize or less, which a player will try
};
TLevelBand LevelBand(TLevel Level);

// What every level asks: beginnings that take two or more letters, and answers of the most
// common words (size MostCommonSize or less, or of no size).
inline constexpr int MinAmbiguous = 6;
inline constexpr int MinMostCommonAnswers = 4;
inline constexpr int MostCommonSize = 20;
inline constexpr int CommonDeadEndSize = 35;
inline constexpr int KnownWordSize = 50;

// The bands in words, one line a level ("hard    4 rounds or more, ...") and a last line for
// every level, as the help texts and the manual pages say them.
std::vector<std::string> LevelBandLines();
// The same lines for a help text: each indented by Indent spaces and folded before the 79th
// column under Hanging spaces, each ending in a line break.
std::string LevelBandsText(std::size_t Indent, std::size_t Hanging);

// A year's file of dated answers (see DatedAnswers.h): its name for messages and its text.
struct TDatedYearFile {
  std::string Name;
  std::string Text;
};

// Where a date's puzzle finds the dated answers of its year, made once from the same words, so
// that it need not make the days before it.
struct TDatedAnswers {
  // WordListFingerprint of the bytes of the word list that IsValidWord answers from: a file is
  // used only when it was made from the same bytes.
  std::uint64_t WordList = 0;
  // The file of a year, nullopt where there is none; one that cannot be read throws, its message
  // saying why.
  std::function<std::optional<TDatedYearFile>(int Year)> YearFile;
};

// The words a puzzle is made of. Names say in messages which list is at fault.
struct TGeneratorWords {
  TCommonWords Common;     // the solution words' candidates
  TWordCheck IsValidWord;  // the game's rule, which judges every word the player tries
  std::string CommonListName{BuiltInCommonListName};
  std::string WordListName = "the word list";
  // The words the model player knows besides the answers, with their sizes.
  TCommonWords Known = BuiltInKnownWords();
  std::optional<TDatedAnswers> DatedAnswers = std::nullopt;
};

struct TGeneratedPuzzle {
  TPuzzle Puzzle;
  TSolution Solution;
  int DeadEnds = 0;
  int CommonDeadEnds = 0;
  int MostCommonAnswers = 0;
  int Rounds = 0;
  std::vector<int> Placed;  // the beginnings each round places
  // Why a date's puzzle was made without its year's file of dated answers, when there was one that
  // could not be used; empty otherwise.
  std::string DatedAnswersFault;
};

// "4 rounds (placing 3, 4, 1, 2 beginnings), 17 dead ends (words that fit but are not in the
// solution), 11 of them common words, 6 answers of size 20 or less", the comment of a puzzle file.
std::string DifficultyNote(const TGeneratedPuzzle& Made);

// A puzzle of Level, titled Title, whose solution words all come from Words.Common and none is
// blocked, that lets no blocked word be made, and that has exactly one solution under the game's
// rule with Words.IsValidWord, as SolvePuzzle proves. Throws EGenerateError when the words do not
// allow one.
TGeneratedPuzzle GeneratePuzzle(const TGeneratorWords& Words, std::uint64_t Seed, TLevel Level,
                                std::string Title);

}  // namespace U_Zarnel
