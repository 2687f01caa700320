#include "zarnel/puzzle/Solver.h"

#include <bitset>

namespace U_Zarnel {

namespace {

constexpr std::size_t Size = WordLineCount;

// Backtracking over the lines in order, trying the unused letters in the puzzle's order; as its
// letters are in alphabetical order, solutions come out sorted.
class TSearch {
 public:
  TSearch(const TPuzzle& Puzzle, const TWordCheck& IsValidWord, std::size_t MaxSolutions)
      : MaxSolutions(MaxSolutions) {
    for (std::size_t Line = 0; Line < Size; ++Line) {
      for (std::size_t Letter = 0; Letter < Size; ++Letter) {
        Words[Line][Letter] = Puzzle.Beginnings[Line] + Puzzle.Letters[Letter];
        Accepted[Line][Letter] = IsAcceptedWord(IsValidWord, Words[Line][Letter]);
      }
    }
  }

  std::vector<TSolution> Run() {
    if (MaxSolutions > 0) Extend(0);
    return Solutions;
  }

 private:
  // False once enough solutions are found.
  bool Extend(std::size_t Line) {
    if (Line == Size) {
      Solutions.push_back(Current);
      return Solutions.size() < MaxSolutions;
    }
    for (std::size_t Letter = 0; Letter < Size; ++Letter) {
      if (Used[Letter] || !Accepted[Line][Letter]) continue;
      Used[Letter] = true;
      Current[Line] = Words[Line][Letter];
      const bool GoOn = Extend(Line + 1);
      Used[Letter] = false;
      if (!GoOn) return false;
    }
    return true;
  }

  std::size_t MaxSolutions;
  std::array<std::array<std::string, Size>, Size> Words;
  std::array<std::array<bool, Size>, Size> Accepted{};
  std::bitset<Size> Used;
  TSolution Current;
  std::vector<TSolution> Solutions;
};

}  // namespace

std::vector<TSolution> SolvePuzzle(const TPuzzle& Puzzle, const TWordCheck& IsValidWord,
                                   std::size_t MaxSolutions) {
  return TSearch(Puzzle, IsValidWord, MaxSolutions).Run();
}

std::vector<TSolution> SolvePuzzle(const TWordCheck& IsValidWord) {
  return SolvePuzzle(PrintedPuzzle(), IsValidWord);
}

}  // namespace U_Zarnel
