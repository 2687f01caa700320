// Finds every way to finish the puzzle from its initial board.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "puzzle/InitialBoard.h"
#include "puzzle/WordCheck.h"

namespace U_Zarnel {

// The ten completed words, in the order of InitialWordLines.
using TSolution = std::array<std::string, WordLineCount>;

// Every assignment of the ten Letters, each to exactly one word beginning, that makes all ten
// words accepted (see IsAcceptedWord). Solutions come in lexicographic order of their words. The
// word check is asked once for each pair of beginning and letter.
std::vector<TSolution> SolvePuzzle(const TWordCheck& IsValidWord);

}  // namespace U_Zarnel
