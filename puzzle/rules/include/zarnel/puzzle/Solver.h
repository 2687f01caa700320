// Finds every way to finish a puzzle from its start board.
#pragma once

#include <array>
#include <cstddef>
#include <limits>
#include <string>
#include <vector>

#include "zarnel/puzzle/InitialBoard.h"
#include "zarnel/puzzle/Puzzle.h"
#include "zarnel/puzzle/Reasoning.h"
#include "zarnel/puzzle/WordCheck.h"

namespace U_Zarnel {

// The ten completed words, in the order of the puzzle's beginnings.
using TSolution = std::array<std::string, WordLineCount>;

inline constexpr std::size_t AllSolutions = std::numeric_limits<std::size_t>::max();

// Every assignment of the puzzle's ten letters, each to exactly one word beginning, that makes all
// ten words accepted (see IsAcceptedWord), or the first MaxSolutions of them. Solutions come in
// lexicographic order of their words, the puzzle's letters being in alphabetical order. The word
// check is asked once for each pair of beginning and letter.
std::vector<TSolution> SolvePuzzle(const TPuzzle& Puzzle, const TWordCheck& IsValidWord,
                                   std::size_t MaxSolutions = AllSolutions);

// How many such assignments the fits allow, counting no further than MaxSolutions.
std::size_t CountSolutions(const TFits& Fits, std::size_t MaxSolutions = AllSolutions);

// The same for the printed puzzle.
std::vector<TSolution> SolvePuzzle(const TWordCheck& IsValidWord);

}  // namespace U_Zarnel
