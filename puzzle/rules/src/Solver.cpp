#include "zarnel/puzzle/Solver.h"

#include <bit>
#include <cstdint>

namespace U_Zarnel {

namespace {

constexpr std::size_t Size = WordLineCount;

// A solution as the index of each line's letter.
using TAssignment = std::array<std::size_t, Size>;

// Backtracking over the lines in order, trying the unused letters in the puzzle's order; as its
// letters are in alphabetical order, solutions come out sorted. A line's fits and the letters
// used are bit masks, as the generator counts the solutions of thousands of puzzles a date.
class TSearch {
 public:
  TSearch(const TFits& Fits, std::size_t MaxSolutions, bool Keep)
      : MaxSolutions(MaxSolutions), Keep(Keep) {
    for (std::size_t Line = 0; Line < Size; ++Line) {
      for (std::size_t Letter = 0; Letter < Size; ++Letter)
        if (Fits[Line][Letter]) Rows[Line] |= 1u << Letter;
    }
  }

  // The solutions found, when kept, and how many.
  std::size_t Run() {
    if (MaxSolutions > 0) Extend(0, 0);
    return Found;
  }
  const std::vector<TAssignment>& Solutions() const { return Kept; }

 private:
  // False once enough solutions are found.
  bool Extend(std::size_t Line, std::uint32_t Used) {
    if (Line == Size) {
      if (Keep) Kept.push_back(Current);
      return ++Found < MaxSolutions;
    }
    for (std::uint32_t Open = Rows[Line] & ~Used; Open != 0; Open &= Open - 1) {
      const auto Letter = static_cast<std::size_t>(std::countr_zero(Open));
      Current[Line] = Letter;
      if (!Extend(Line + 1, Used | 1u << Letter)) return false;
    }
    return true;
  }

  std::size_t MaxSolutions;
  bool Keep;
  std::array<std::uint32_t, Size> Rows{};
  TAssignment Current{};
  std::size_t Found = 0;
  std::vector<TAssignment> Kept;
};

}  // namespace

std::vector<TSolution> SolvePuzzle(const TPuzzle& Puzzle, const TWordCheck& IsValidWord,
                                   std::size_t MaxSolutions) {
  TSearch Search(FitsOf(Puzzle, IsValidWord), MaxSolutions, true);
  Search.Run();
  std::vector<TSolution> Solutions;
  for (const TAssignment& Letters : Search.Solutions()) {
    TSolution& Solution = Solutions.emplace_back();
    for (std::size_t Line = 0; Line < Size; ++Line)
      Solution[Line] = Puzzle.Beginnings[Line] + Puzzle.Letters[Letters[Line]];
  }
  return Solutions;
}

std::size_t CountSolutions(const TFits& Fits, std::size_t MaxSolutions) {
  return TSearch(Fits, MaxSolutions, false).Run();
}

std::vector<TSolution> SolvePuzzle(const TWordCheck& IsValidWord) {
  return SolvePuzzle(PrintedPuzzle(), IsValidWord);
}

}  // namespace U_Zarnel
