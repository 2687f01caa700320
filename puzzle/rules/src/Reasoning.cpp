#include "zarnel/puzzle/Reasoning.h"

#include <algorithm>
#include <bitset>
#include <cstddef>

namespace U_Zarnel {

namespace {

constexpr std::size_t Size = WordLineCount;

// The fits still possible, and the beginnings and letters not yet placed.
struct TState {
  TFits Fits;
  std::bitset<Size> OpenLines;
  std::bitset<Size> OpenLetters;
};

// The beginnings a round placed; 0 when nothing is forced, -1 on a contradiction.
constexpr int NothingForced = 0;
constexpr int Contradiction = -1;

// The open partners of Index, the letters of a line (OfLine) or the lines of a letter: how many,
// and the last of them in Last.
int OpenPartners(const TState& State, bool OfLine, std::size_t Index, std::size_t& Last) {
  const std::bitset<Size>& Open = OfLine ? State.OpenLetters : State.OpenLines;
  int Count = 0;
  for (std::size_t Other = 0; Other < Size; ++Other) {
    const bool Fits = OfLine ? State.Fits[Index][Other] : State.Fits[Other][Index];
    if (Open[Other] && Fits) {
      ++Count;
      Last = Other;
    }
  }
  return Count;
}

// One round of forced letters, all placed at once as a player who has spotted them would.
int PlaceForced(TState& State) {
  std::array<int, Size> LetterOfLine;
  LetterOfLine.fill(-1);
  std::bitset<Size> Taken;
  bool Any = false;
  const auto Force = [&](std::size_t Line, std::size_t Letter) {
    if (LetterOfLine[Line] == static_cast<int>(Letter)) return true;
    if (LetterOfLine[Line] >= 0 || Taken[Letter]) return false;
    LetterOfLine[Line] = static_cast<int>(Letter);
    Taken[Letter] = true;
    Any = true;
    return true;
  };
  for (std::size_t Line = 0; Line < Size; ++Line) {
    if (!State.OpenLines[Line]) continue;
    std::size_t Letter = 0;
    const int Count = OpenPartners(State, true, Line, Letter);
    if (Count == 0 || (Count == 1 && !Force(Line, Letter))) return Contradiction;
  }
  for (std::size_t Letter = 0; Letter < Size; ++Letter) {
    if (!State.OpenLetters[Letter]) continue;
    std::size_t Line = 0;
    const int Count = OpenPartners(State, false, Letter, Line);
    if (Count == 0 || (Count == 1 && !Force(Line, Letter))) return Contradiction;
  }
  if (!Any) return NothingForced;
  int Placed = 0;
  for (std::size_t Line = 0; Line < Size; ++Line) {
    if (LetterOfLine[Line] < 0) continue;
    State.OpenLines[Line] = false;
    State.OpenLetters[static_cast<std::size_t>(LetterOfLine[Line])] = false;
    ++Placed;
  }
  return Placed;
}

}  // namespace

TFits FitsOf(const TPuzzle& Puzzle, const TWordCheck& IsValidWord) {
  TFits Fits{};
  for (std::size_t Line = 0; Line < Size; ++Line) {
    for (std::size_t Letter = 0; Letter < Size; ++Letter) {
      Fits[Line][Letter] =
          IsAcceptedWord(IsValidWord, Puzzle.Beginnings[Line] + Puzzle.Letters[Letter]);
    }
  }
  return Fits;
}

int AmbiguousBeginnings(const TFits& Fits) {
  return static_cast<int>(std::count_if(Fits.begin(), Fits.end(), [](const auto& Line) {
    return std::count(Line.begin(), Line.end(), true) >= 2;
  }));
}

int DeadEnds(const TFits& Fits) {
  int Fitting = 0;
  for (const auto& Line : Fits)
    Fitting += static_cast<int>(std::count(Line.begin(), Line.end(), true));
  return Fitting - static_cast<int>(Size);
}

std::optional<std::vector<int>> ReasoningSteps(const TFits& Fits) {
  TState State{Fits, {}, {}};
  State.OpenLines.set();
  State.OpenLetters.set();
  std::vector<int> Placed;
  while (State.OpenLines.any()) {
    const int Round = PlaceForced(State);
    if (Round <= NothingForced) return std::nullopt;
    Placed.push_back(Round);
  }
  return Placed;
}

std::optional<int> ReasoningRounds(const TFits& Fits) {
  const auto Steps = ReasoningSteps(Fits);
  if (!Steps) return std::nullopt;
  return static_cast<int>(Steps->size());
}

}  // namespace U_Zarnel
