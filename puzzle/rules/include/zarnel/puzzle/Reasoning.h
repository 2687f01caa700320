// What a player has to work through in a puzzle: the words that fit, the dead ends among them, and
// how many rounds of reasoning lead from the start to the solution.
#pragma once

#include <array>
#include <optional>
#include <vector>

#include "zarnel/puzzle/InitialBoard.h"
#include "zarnel/puzzle/Puzzle.h"
#include "zarnel/puzzle/WordCheck.h"

namespace U_Zarnel {

// Fits[Line][Letter]: the puzzle's beginning Line with its letter Letter makes an accepted word.
using TFits = std::array<std::array<bool, WordLineCount>, WordLineCount>;

TFits FitsOf(const TPuzzle& Puzzle, const TWordCheck& IsValidWord);
// Beginnings that take two or more of the letters.
int AmbiguousBeginnings(const TFits& Fits);
// The words that fit but are not in a solution: every fit less ten. Each is a dead end to find out.
int DeadEnds(const TFits& Fits);

// The rounds a player needs who, in each round, places every letter that is forced: the only
// letter left that fits a beginning, or the only beginning left that a letter fits. A puzzle of one
// solution always has a forced letter (else an alternating cycle of fits would give a second
// solution), so this finishes it; nullopt when nothing is forced, for a puzzle of no solution or of
// several.
std::optional<int> ReasoningRounds(const TFits& Fits);
// The same rounds, as the number of beginnings each places: {4, 3, 1, 2} for four rounds whose
// third has a single forced beginning, the one a player must find.
std::optional<std::vector<int>> ReasoningSteps(const TFits& Fits);

}  // namespace U_Zarnel
