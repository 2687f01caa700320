/*
 * Supplies the printed puzzle and the start lines of any puzzle: the beginning "DOR" becomes the
 * open line "DOR_".
 */
#include "zarnel/puzzle/Puzzle.h"

#include <cstddef>

namespace U_Zarnel {

TPuzzle PrintedPuzzle() {
  TPuzzle Puzzle;
  Puzzle.Title = "From a printed puzzle-a-day calendar, June 12, 2014";
  for (std::size_t Line = 0; Line < Puzzle.Beginnings.size(); ++Line) {
    // Three characters only, because StartLines adds the blank itself.
    Puzzle.Beginnings[Line] = InitialWordLines[Line].substr(0, 3);
  }
  Puzzle.Letters = Letters;
  return Puzzle;
}

std::array<std::string, WordLineCount> StartLines(const TPuzzle& Puzzle) {
  std::array<std::string, WordLineCount> Lines;
  for (std::size_t Line = 0; Line < Lines.size(); ++Line)
    Lines[Line] = Puzzle.Beginnings[Line] + "_";
  return Lines;
}

}  // namespace U_Zarnel
