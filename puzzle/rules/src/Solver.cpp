#include "puzzle/Solver.h"

#include <bitset>
#include <cstddef>

namespace U_Zarnel {

namespace {

constexpr std::size_t Size = WordLineCount;

// Backtracking over the lines in order, trying the unused letters in the order of Letters; as
// Letters is in alphabetical order, solutions come out sorted.
class TSearch {
 public:
  explicit TSearch(const TWordCheck& IsValidWord) {
    for (std::size_t Line = 0; Line < Size; ++Line) {
      for (std::size_t Letter = 0; Letter < Size; ++Letter) {
        Words[Line][Letter] = std::string(InitialWordLines[Line].substr(0, 3)) + Letters[Letter];
        Accepted[Line][Letter] = IsAcceptedWord(IsValidWord, Words[Line][Letter]);
      }
    }
  }

  std::vector<TSolution> Run() {
    Extend(0);
    return Solutions;
  }

 private:
  void Extend(std::size_t Line) {
    if (Line == Size) {
      Solutions.push_back(Current);
      return;
    }
    for (std::size_t Letter = 0; Letter < Size; ++Letter) {
      if (Used[Letter] || !Accepted[Line][Letter]) continue;
      Used[Letter] = true;
      Current[Line] = Words[Line][Letter];
      Extend(Line + 1);
      Used[Letter] = false;
    }
  }

  std::array<std::array<std::string, Size>, Size> Words;
  std::array<std::array<bool, Size>, Size> Accepted{};
  std::bitset<Size> Used;
  TSolution Current;
  std::vector<TSolution> Solutions;
};

}  // namespace

std::vector<TSolution> SolvePuzzle(const TWordCheck& IsValidWord) {
  return TSearch(IsValidWord).Run();
}

}  // namespace U_Zarnel
