#include "zarnel/puzzle/Generator.h"

#include <algorithm>
#include <bitset>
#include <optional>
#include <set>

#include "zarnel/puzzle/Random.h"

namespace U_Zarnel {

namespace {

// Enough for every seed of the lists we ship many times over; a list that cannot give a puzzle
// gives up after this many tries instead of searching for ever.
constexpr int MaxAttempts = 20000;
constexpr int MaxDrawsPerAttempt = 400;
// Of this many sound puzzles the one with the most dead ends is kept, so that a day's puzzle is
// about as hard as the printed one rather than the first that came.
constexpr int PuzzlesCompared = 4;
constexpr std::size_t Size = WordLineCount;

bool IsFourCapitals(const std::string& Word) {
  return Word.size() == 4 &&
         std::all_of(Word.begin(), Word.end(), [](char C) { return C >= 'A' && C <= 'Z'; });
}

std::vector<std::string> Candidates(const std::vector<std::string>& CommonWords,
                                    const TWordCheck& IsValidWord) {
  std::vector<std::string> Words;
  for (const std::string& Word : CommonWords) {
    if (IsFourCapitals(Word) && IsAcceptedWord(IsValidWord, Word)) Words.push_back(Word);
  }
  // The same puzzle whatever order the list came in.
  std::sort(Words.begin(), Words.end());
  Words.erase(std::unique(Words.begin(), Words.end()), Words.end());
  return Words;
}

// Ten words of distinct beginnings and distinct last letters, sorted; fewer when the draws ran out.
std::vector<std::string> DrawWords(const std::vector<std::string>& Words, TRandom& Random) {
  std::vector<std::string> Chosen;
  std::set<std::string> Beginnings;
  std::bitset<26> LastLetters;
  for (int Draw = 0; Draw < MaxDrawsPerAttempt && Chosen.size() < Size; ++Draw) {
    const std::string& Word = Words[Random.Below(Words.size())];
    const std::size_t Letter = static_cast<std::size_t>(Word[3] - 'A');
    if (LastLetters[Letter] || !Beginnings.insert(Word.substr(0, 3)).second) continue;
    LastLetters[Letter] = true;
    Chosen.push_back(Word);
  }
  std::sort(Chosen.begin(), Chosen.end());
  return Chosen;
}

TPuzzle PuzzleOf(const std::vector<std::string>& Words, const std::string& Title) {
  TPuzzle Puzzle;
  Puzzle.Title = Title;
  for (std::size_t Line = 0; Line < Size; ++Line) {
    Puzzle.Beginnings[Line] = Words[Line].substr(0, 3);
    Puzzle.Letters += Words[Line][3];
  }
  std::sort(Puzzle.Letters.begin(), Puzzle.Letters.end());
  return Puzzle;
}

}  // namespace

TAcceptedPairs AcceptedPairs(const TPuzzle& Puzzle, const TWordCheck& IsValidWord) {
  TAcceptedPairs Pairs{};
  for (std::size_t Line = 0; Line < Size; ++Line) {
    for (std::size_t Letter = 0; Letter < Size; ++Letter) {
      Pairs[Line][Letter] =
          IsAcceptedWord(IsValidWord, Puzzle.Beginnings[Line] + Puzzle.Letters[Letter]);
    }
  }
  return Pairs;
}

int AmbiguousBeginnings(const TAcceptedPairs& Pairs) {
  return static_cast<int>(std::count_if(Pairs.begin(), Pairs.end(), [](const auto& Line) {
    return std::count(Line.begin(), Line.end(), true) >= 2;
  }));
}

int Difficulty(const TAcceptedPairs& Pairs) {
  int Accepted = 0;
  for (const auto& Line : Pairs)
    Accepted += static_cast<int>(std::count(Line.begin(), Line.end(), true));
  return Accepted - static_cast<int>(Size);
}

TGeneratedPuzzle GeneratePuzzle(const std::vector<std::string>& CommonWords,
                                const TWordCheck& IsValidWord, std::uint64_t Seed,
                                std::string Title) {
  const std::vector<std::string> Words = Candidates(CommonWords, IsValidWord);
  std::set<std::string> Beginnings;
  std::set<char> LastLetters;
  for (const std::string& Word : Words) {
    Beginnings.insert(Word.substr(0, 3));
    LastLetters.insert(Word[3]);
  }
  if (Beginnings.size() < Size || LastLetters.size() < Size) {
    throw EGenerateError("the common words that the list holds have only " +
                         std::to_string(Beginnings.size()) + " beginnings and " +
                         std::to_string(LastLetters.size()) +
                         " last letters; a puzzle needs ten of each");
  }
  TRandom Random(Seed);
  std::optional<TGeneratedPuzzle> Hardest;
  int Found = 0;
  for (int Attempt = 0; Attempt < MaxAttempts && Found < PuzzlesCompared; ++Attempt) {
    const std::vector<std::string> Chosen = DrawWords(Words, Random);
    if (Chosen.size() < Size) continue;
    TGeneratedPuzzle Made;
    Made.Puzzle = PuzzleOf(Chosen, Title);
    const TAcceptedPairs Pairs = AcceptedPairs(Made.Puzzle, IsValidWord);
    if (AmbiguousBeginnings(Pairs) < MinAmbiguousBeginnings) continue;
    const std::vector<TSolution> Solutions = SolvePuzzle(Made.Puzzle, IsValidWord, 2);
    if (Solutions.size() != 1) continue;
    Made.Solution = Solutions.front();
    Made.Difficulty = Difficulty(Pairs);
    ++Found;
    if (!Hardest || Made.Difficulty > Hardest->Difficulty) Hardest = std::move(Made);
  }
  if (Hardest) return *Hardest;
  throw EGenerateError("no puzzle with one solution found in " + std::to_string(MaxAttempts) +
                       " tries; the common list has " + std::to_string(Words.size()) +
                       " usable four-letter words");
}

}  // namespace U_Zarnel
