// Makes new puzzles of the printed puzzle's kind: ten beginnings and ten letters whose one
// solution is ten common words, with enough beginnings that take more than one letter to make
// the player think. The same words and the same seed give the same puzzle everywhere.
#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

#include "zarnel/puzzle/Puzzle.h"
#include "zarnel/puzzle/Solver.h"
#include "zarnel/puzzle/WordCheck.h"

namespace U_Zarnel {

// No puzzle could be made from the words given; the text says why.
class EGenerateError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// At least this many beginnings take two or more of the puzzle's letters.
inline constexpr int MinAmbiguousBeginnings = 6;

struct TGeneratedPuzzle {
  TPuzzle Puzzle;
  TSolution Solution;
  // How many more words than the solution's ten the player can place: every pair of beginning and
  // letter that the game accepts, less ten. Each is a dead end to find out.
  int Difficulty = 0;
};

// Every pair of the puzzle's beginnings and letters that the game accepts, by line and letter.
using TAcceptedPairs = std::array<std::array<bool, WordLineCount>, WordLineCount>;
TAcceptedPairs AcceptedPairs(const TPuzzle& Puzzle, const TWordCheck& IsValidWord);
// Beginnings that take two or more of the letters.
int AmbiguousBeginnings(const TAcceptedPairs& Pairs);
int Difficulty(const TAcceptedPairs& Pairs);

// A puzzle whose solution words all come from CommonWords (four capitals each; other entries are
// passed over) and that has exactly one solution under the game's rule with IsValidWord, as
// SolvePuzzle proves, with at least MinAmbiguousBeginnings ambiguous beginnings; of the first few
// such puzzles that the seed gives, the most difficult. Throws EGenerateError when the words do
// not allow one.
TGeneratedPuzzle GeneratePuzzle(const std::vector<std::string>& CommonWords,
                                const TWordCheck& IsValidWord, std::uint64_t Seed,
                                std::string Title);

}  // namespace U_Zarnel
