// Makes new puzzles of the printed puzzle's kind: ten beginnings and ten letters whose one
// solution is ten common words, at a level the player chooses. The same words and the same seed
// give the same puzzle everywhere.
#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>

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

// What a level asks of a puzzle, besides its one solution.
struct TLevelBand {
  int MaxWordSize;  // the rarest size of a solution word; a word of no size always counts
  int MinDeadEnds;  // words that fit but are not in the solution (see DeadEnds)
  int MaxDeadEnds;
  int MinRounds;  // rounds of reasoning (see ReasoningRounds)
  int MaxRounds;
  int MinAmbiguous;  // beginnings that take two or more of the letters
};
TLevelBand LevelBand(TLevel Level);

// The words a puzzle is made of. Names say in messages which list is at fault.
struct TGeneratorWords {
  TCommonWords Common;     // the solution words' candidates
  TWordCheck IsValidWord;  // the game's rule, which judges every word the player tries
  std::string CommonListName{BuiltInCommonListName};
  std::string WordListName = "the word list";
};

struct TGeneratedPuzzle {
  TPuzzle Puzzle;
  TSolution Solution;
  int DeadEnds = 0;
  int Rounds = 0;
};

// "12 dead ends (words that fit but are not in the solution), 4 rounds of reasoning", the comment
// of a puzzle file.
std::string DifficultyNote(const TGeneratedPuzzle& Made);

// A puzzle of Level, titled Title, whose solution words all come from Words.Common and none is
// blocked, that lets no blocked word be made, and that has exactly one solution under the game's
// rule with Words.IsValidWord, as SolvePuzzle proves. Throws EGenerateError when the words do not
// allow one.
TGeneratedPuzzle GeneratePuzzle(const TGeneratorWords& Words, std::uint64_t Seed, TLevel Level,
                                std::string Title);

}  // namespace U_Zarnel
