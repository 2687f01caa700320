// One puzzle of the game: the ten word beginnings, the ten letters that finish them, and the line
// that names the puzzle in the window's description.
#pragma once

#include <array>
#include <optional>
#include <string>

#include "zarnel/puzzle/InitialBoard.h"
#include "zarnel/puzzle/Level.h"

namespace U_Zarnel {

struct TPuzzle {
  // UTF-8 text, shown as it is; the beginnings and letters are plain ASCII.
  std::string Title;
  // Three capitals each, distinct, in alphabetical order.
  std::array<std::string, WordLineCount> Beginnings;
  // Ten distinct capitals in alphabetical order; a letter's home cell is its index here.
  std::string Letters;
  // The level it was made for; files made before levels, and the printed puzzle, have none.
  std::optional<TLevel> Level = std::nullopt;

  bool operator==(const TPuzzle&) const = default;
};

// The puzzle from the printed calendar, which the game plays when it is given no other.
TPuzzle PrintedPuzzle();

// The word lines as a game of Puzzle starts: each beginning followed by the blank "_".
std::array<std::string, WordLineCount> StartLines(const TPuzzle& Puzzle);

}  // namespace U_Zarnel
