#include "WordPool.h"

#include <algorithm>
#include <array>
#include <bit>
#include <bitset>
#include <set>

#include "BuiltInLists.h"
#include "Fingerprint.h"
#include "zarnel/puzzle/Counted.h"
#include "zarnel/puzzle/Random.h"
#include "zarnel/puzzle/Reasoning.h"

namespace U_Zarnel {

namespace {

constexpr std::size_t Size = WordLineCount;
constexpr int Alphabet = 26;
constexpr int WordCount = Alphabet * Alphabet * Alphabet * Alphabet;

// Enough for every seed and level of the lists we ship many times over; a list that cannot give a
// puzzle gives up after this many tries instead of searching for ever.
constexpr int MaxAttempts = 80000;
// Letters drawn by weights of their own give up sooner: those days are made by their words next.
constexpr int MaxWeightedAttempts = 20000;
// A set of last letters that gives no puzzle in this many tries is drawn anew.
constexpr int AttemptsPerLetterSet = 400;
constexpr int DrawsPerLetter = 8;
// A letter set that is shunned is drawn again, up to this many times.
constexpr int LetterSetDraws = 64;

// What a candidate's beginning makes with each letter of a set (TWordPool::LineBits): bit N of the
// first ten the N-th letter fits, of the next ten the player knows that word, of the ten after
// that it is a common word; Unshowable when one of the letters makes a blocked word of it.
constexpr std::uint32_t NotWorkedOut = 0xFFFFFFFFu;
constexpr std::uint32_t Unshowable = 0xFFFFFFFEu;
constexpr std::uint32_t TenBits = (1u << Size) - 1;

// TakenAccepted and TakenRefused are the word list's answers taken from a file, before the block
// list has had its say.
enum TAnswer : std::uint8_t { NotAsked, Refused, Accepted, Blocked, TakenAccepted, TakenRefused };
constexpr std::uint8_t Unknown = 255;

bool IsFourCapitals(const std::string& Word) {
  return Word.size() == 4 &&
         std::all_of(Word.begin(), Word.end(), [](char C) { return C >= 'A' && C <= 'Z'; });
}

int BeginningNumber(const std::string& Word) {
  return ((Word[0] - 'A') * Alphabet + (Word[1] - 'A')) * Alphabet + (Word[2] - 'A');
}

int WordNumber(const std::string& Word) {
  return BeginningNumber(Word) * Alphabet + (Word[3] - 'A');
}

std::string BeginningText(int Beginning) {
  return {static_cast<char>('A' + Beginning / (Alphabet * Alphabet)),
          static_cast<char>('A' + Beginning / Alphabet % Alphabet),
          static_cast<char>('A' + Beginning % Alphabet)};
}

std::string LettersText(const std::array<int, Size>& Letters) {
  std::string Text;
  for (const int Letter : Letters) Text += static_cast<char>('A' + Letter);
  return Text;
}

// The beginnings and last letters of some candidates, in words.
std::string Spread(const std::vector<TCandidate>& Words) {
  std::set<int> Beginnings;
  std::set<int> Lasts;
  for (const TCandidate& Word : Words) {
    Beginnings.insert(Word.Beginning);
    Lasts.insert(Word.Last);
  }
  if (Beginnings.size() >= Size && Lasts.size() >= Size) return {};
  return "with " + Counted(Beginnings.size(), "beginning") + " and " +
         Counted(Lasts.size(), "last letter") + "; a puzzle needs ten of each";
}

using TByLast = std::array<std::vector<std::size_t>, Alphabet>;

// Ten distinct last letters, each letter drawn with a chance in proportion to its weight (or
// certainly, where that share would pass one): by default the weight of its words, so that a word's
// chance to be an answer does not depend on its last letter. A letter with words weighs at least
// one, so that ten are always drawn. Systematic sampling over a shuffled order of the letters gives
// exactly those chances with whole numbers only.
std::array<int, Size> DrawLetters(const TByLast& ByLast, const std::vector<std::uint64_t>& Given,
                                  TRandom& Random) {
  std::array<std::uint64_t, Alphabet> Weight{};
  for (std::size_t Letter = 0; Letter < Alphabet; ++Letter) {
    if (ByLast[Letter].empty()) continue;
    Weight[Letter] =
        Given.empty() ? ByLast[Letter].size() : std::max<std::uint64_t>(Given[Letter], 1);
  }
  std::bitset<Alphabet> Certain;
  std::uint64_t Left = Size;  // letters still to be drawn by their share
  std::uint64_t Total = 0;    // weight of the letters not certain
  while (true) {
    Total = 0;
    for (std::size_t Letter = 0; Letter < Alphabet; ++Letter)
      if (!Certain[Letter]) Total += Weight[Letter];
    bool Capped = false;
    for (std::size_t Letter = 0; Letter < Alphabet && Left > 0; ++Letter) {
      if (Certain[Letter] || Weight[Letter] == 0 || Left * Weight[Letter] < Total) continue;
      Certain[Letter] = true;
      --Left;
      Capped = true;
      break;
    }
    if (!Capped || Left == 0) break;
  }
  const std::uint64_t Unit = Left == 0 ? 1 : Total;
  std::array<int, Alphabet> Order;
  for (int Letter = 0; Letter < Alphabet; ++Letter)
    Order[static_cast<std::size_t>(Letter)] = Letter;
  for (std::size_t i = Alphabet - 1; i > 0; --i) std::swap(Order[i], Order[Random.Below(i + 1)]);
  const std::uint64_t Start = Random.Below(Unit);
  std::array<int, Size> Letters{};
  std::size_t Drawn = 0;
  std::uint64_t Reach = 0;  // where the letters so far end on the line of shares
  for (const int Letter : Order) {
    const auto Index = static_cast<std::size_t>(Letter);
    Reach += Certain[Index] ? Unit : (Left == 0 ? 0 : Left * Weight[Index]);
    // The next point Start + Drawn * Unit lies within this letter's stretch.
    if (Drawn < Size && Start + Drawn * Unit < Reach) Letters[Drawn++] = Letter;
  }
  return Letters;
}

}  // namespace

TWordPool::TWordPool(const TGeneratorWords& Given, const std::vector<bool>& Accepted)
    : IsValidWord(Given.IsValidWord),
      CommonListName(Given.CommonListName),
      WordListName(Given.WordListName),
      Answers(WordCount, NotAsked),
      KnownSizes(WordCount, Unknown) {
  // A word of no size counts as one of the most common.
  const auto Know = [this](const TCommonWord& Entry) {
    if (!IsFourCapitals(Entry.Word)) return;
    std::uint8_t& Known = KnownSizes[static_cast<std::size_t>(WordNumber(Entry.Word))];
    Known = std::min<std::uint8_t>(Known, static_cast<std::uint8_t>(std::clamp(Entry.Size, 0, 99)));
  };
  for (const TCommonWord& Entry : Given.Known) Know(Entry);
  for (const TCommonWord& Entry : Given.Common) Know(Entry);
  std::vector<TCandidate> Common;
  for (const TCommonWord& Entry : Given.Common) {
    if (!IsFourCapitals(Entry.Word) || IsBlockedWord(Entry.Word)) continue;
    Common.push_back({Entry.Word, Entry.Size, BeginningNumber(Entry.Word), Entry.Word[3] - 'A'});
  }
  // The same puzzle whatever order the list came in; a word listed twice keeps its smallest size.
  std::sort(Common.begin(), Common.end(), [](const TCandidate& A, const TCandidate& B) {
    return A.Word != B.Word ? A.Word < B.Word : A.Size < B.Size;
  });
  Common.erase(
      std::unique(Common.begin(), Common.end(),
                  [](const TCandidate& A, const TCandidate& B) { return A.Word == B.Word; }),
      Common.end());
  if (const std::string Fault = Spread(Common); !Fault.empty()) {
    throw EGenerateError(CommonListName + " has only " +
                         Counted(Common.size(), "four-letter word") + " that a puzzle may use, " +
                         Fault);
  }
  TFingerprint Hash;
  for (const TCandidate& Word : Common) {
    Hash.Add(Word.Word);
    Hash.AddNumber(static_cast<std::uint32_t>(Word.Size));
    if (CommonBeginnings.empty() || CommonBeginnings.back() != Word.Beginning)
      CommonBeginnings.push_back(Word.Beginning);
  }
  for (const int Beginning : CommonBeginnings) {
    for (int Last = 0; Last < Alphabet; ++Last)
      Hash.Add(KnownSizes[static_cast<std::size_t>(Beginning * Alphabet + Last)]);
  }
  Hash.Add(BuiltInBlockedText);
  Inputs = Hash.Value();
  if (Accepted.size() == CommonBeginnings.size() * Alphabet) {
    std::size_t Bit = 0;
    for (const int Beginning : CommonBeginnings) {
      for (int Last = 0; Last < Alphabet; ++Last, ++Bit)
        Answers[static_cast<std::size_t>(Beginning * Alphabet + Last)] =
            Accepted[Bit] ? TakenAccepted : TakenRefused;
    }
  }
  for (TCandidate& Word : Common) {
    if (Accepts(Word.Beginning, Word.Last)) Words.push_back(std::move(Word));
  }
  if (Words.empty()) {
    throw EGenerateError(WordListName + " has no four-letter word that " + CommonListName +
                         " holds");
  }
  if (const std::string Fault = Spread(Words); !Fault.empty()) {
    throw EGenerateError(WordListName + " has only " + std::to_string(Words.size()) + " of the " +
                         Counted(Common.size(), "four-letter word") + " of " + CommonListName +
                         ", " + Fault);
  }
}

std::optional<std::size_t> TWordPool::IndexOf(const std::string& Word) const {
  const auto Found = std::lower_bound(Words.begin(), Words.end(), Word,
                                      [](const TCandidate& Candidate, const std::string& Sought) {
                                        return Candidate.Word < Sought;
                                      });
  if (Found == Words.end() || Found->Word != Word) return std::nullopt;
  return static_cast<std::size_t>(Found - Words.begin());
}

std::uint8_t TWordPool::Answer(int Beginning, int Last) const {
  std::uint8_t& Known = Answers[static_cast<std::size_t>(Beginning * Alphabet + Last)];
  if (Known == NotAsked || Known == TakenAccepted || Known == TakenRefused) {
    const std::string Word = BeginningText(Beginning) + static_cast<char>('A' + Last);
    Known = IsBlockedWord(Word) ? Blocked : Accepts(Beginning, Last) ? Accepted : Refused;
  }
  return Known;
}

bool TWordPool::Accepts(int Beginning, int Last) const {
  switch (Answers[static_cast<std::size_t>(Beginning * Alphabet + Last)]) {
    case Accepted:
    case TakenAccepted:
      return true;
    case Refused:
    case TakenRefused:
      return false;
    default:
      return IsAcceptedWord(IsValidWord, BeginningText(Beginning) + static_cast<char>('A' + Last));
  }
}

std::optional<TGeneratedPuzzle> TWordPool::Make(
    std::uint64_t Seed, TLevel Level, const std::vector<int>& Weights, const std::string& Title,
    const TLetterCheck& Shunned, const std::vector<std::uint64_t>& LetterWeights) const {
  // A word of weight N stands N times in its letter's list.
  TByLast ByLast;
  for (std::size_t Index = 0; Index < Words.size(); ++Index) {
    const int Weight = Weights.empty() ? 1 : Weights[Index];
    for (int Copy = 0; Copy < Weight; ++Copy)
      ByLast[static_cast<std::size_t>(Words[Index].Last)].push_back(Index);
  }
  if (std::count_if(ByLast.begin(), ByLast.end(), [](const auto& Of) { return !Of.empty(); }) <
      static_cast<long>(Size)) {
    return std::nullopt;
  }
  TRandom Random(Seed);
  std::array<int, Size> Letters{};
  // Per candidate, its LineBits with the letter set, worked out once a letter set.
  std::vector<std::uint32_t> Makes(Words.size());
  const auto MakesOf = [&](std::size_t Index) {
    std::uint32_t& Of = Makes[Index];
    if (Of == NotWorkedOut) Of = LineBits(Words[Index].Beginning, Letters);
    return Of;
  };
  const int Attempts = LetterWeights.empty() ? MaxAttempts : MaxWeightedAttempts;
  for (int Attempt = 0; Attempt < Attempts; ++Attempt) {
    if (Attempt % AttemptsPerLetterSet == 0) {
      for (int Draw = 0; Draw < LetterSetDraws; ++Draw) {
        Letters = DrawLetters(ByLast, LetterWeights, Random);
        std::sort(Letters.begin(), Letters.end());
        if (!Shunned || !Shunned(LettersText(Letters))) break;
      }
      std::fill(Makes.begin(), Makes.end(), NotWorkedOut);
    }
    // One word for each letter, of distinct beginnings; a beginning that would make a blocked word
    // is never shown.
    std::array<std::size_t, Size> Chosen{};
    std::array<int, Size> Beginnings{};
    bool Whole = true;
    for (std::size_t Line = 0; Line < Size && Whole; ++Line) {
      const auto& Of = ByLast[static_cast<std::size_t>(Letters[Line])];
      Whole = false;
      for (int Draw = 0; Draw < DrawsPerLetter && !Whole; ++Draw) {
        Chosen[Line] = Of[Random.Below(Of.size())];
        const std::uint32_t Made = MakesOf(Chosen[Line]);
        Beginnings[Line] = Words[Chosen[Line]].Beginning;
        Whole = Made != Unshowable &&
                std::find(Beginnings.begin(), Beginnings.begin() + static_cast<long>(Line),
                          Beginnings[Line]) == Beginnings.begin() + static_cast<long>(Line);
      }
    }
    if (!Whole) continue;
    std::sort(Chosen.begin(), Chosen.end());
    std::array<std::uint32_t, Size> Bits{};
    for (std::size_t Line = 0; Line < Size; ++Line) Bits[Line] = Makes[Chosen[Line]];
    if (auto Made = Judged(Chosen, Letters, Bits, Level, Title)) return Made;
  }
  return std::nullopt;
}

std::uint32_t TWordPool::LineBits(int Beginning, const std::array<int, Size>& Letters) const {
  std::uint32_t Of = 0;
  for (std::size_t Letter = 0; Letter < Size; ++Letter) {
    const std::uint8_t Said = Answer(Beginning, Letters[Letter]);
    if (Said == Blocked) return Unshowable;
    if (Said != Accepted) continue;
    const std::uint8_t Known =
        KnownSizes[static_cast<std::size_t>(Beginning * Alphabet + Letters[Letter])];
    Of |= 1u << Letter;
    if (Known != Unknown) Of |= 1u << (Size + Letter);
    if (Known <= CommonDeadEndSize) Of |= 1u << (2 * Size + Letter);
  }
  return Of;
}

std::optional<TGeneratedPuzzle> TWordPool::Judged(const std::array<std::size_t, Size>& Chosen,
                                                  const std::array<int, Size>& Letters,
                                                  const std::array<std::uint32_t, Size>& Bits,
                                                  TLevel Level, const std::string& Title) const {
  const TLevelBand Band = LevelBand(Level);
  const int MostCommon =
      static_cast<int>(std::count_if(Chosen.begin(), Chosen.end(), [&](std::size_t Index) {
        return Words[Index].Size <= MostCommonSize;
      }));
  if (MostCommon < MinMostCommonAnswers) return std::nullopt;

  // The fits under the game's rule, and those the model player knows. The dead ends of a puzzle
  // are the sum over its beginnings of the letters each takes less one.
  TFits Fits{};
  TFits KnownFits{};
  int DeadEnds = 0;
  int CommonDeadEnds = 0;
  for (std::size_t Line = 0; Line < Size; ++Line) {
    const std::uint32_t Made = Bits[Line];
    const auto Own = static_cast<std::size_t>(
        std::find(Letters.begin(), Letters.end(), Words[Chosen[Line]].Last) - Letters.begin());
    for (std::size_t Letter = 0; Letter < Size; ++Letter) {
      Fits[Line][Letter] = (Made >> Letter & 1u) != 0;
      KnownFits[Line][Letter] = (Made >> (Size + Letter) & 1u) != 0;
    }
    DeadEnds += std::popcount(Made & TenBits) - 1;
    CommonDeadEnds += std::popcount(Made >> (2 * Size) & TenBits & ~(1u << Own));
  }
  if (CommonDeadEnds < Band.MinCommonDeadEnds || AmbiguousBeginnings(Fits) < MinAmbiguous ||
      CountSolutions(Fits, 2) != 1) {
    return std::nullopt;
  }
  const std::optional<std::vector<int>> Steps = ReasoningSteps(KnownFits);
  if (!Steps) return std::nullopt;
  const int Rounds = static_cast<int>(Steps->size());
  if (Rounds < Band.MinRounds || Rounds > Band.MaxRounds) return std::nullopt;
  if (Band.NeedsSingleRound && std::find(Steps->begin() + 1, Steps->end(), 1) == Steps->end())
    return std::nullopt;

  TGeneratedPuzzle Made;
  Made.Puzzle.Title = Title;
  Made.Puzzle.Level = Level;
  Made.Puzzle.Letters = LettersText(Letters);
  for (std::size_t Line = 0; Line < Size; ++Line)
    Made.Puzzle.Beginnings[Line] = BeginningText(Words[Chosen[Line]].Beginning);
  // The proof of the one solution, by the solver of "zarnel-dic puzzle", with the same answers.
  const std::vector<TSolution> Solutions = SolvePuzzle(Made.Puzzle, IsValidWord, 2);
  if (Solutions.size() != 1) return std::nullopt;
  Made.Solution = Solutions.front();
  Made.DeadEnds = DeadEnds;
  Made.CommonDeadEnds = CommonDeadEnds;
  Made.MostCommonAnswers = MostCommon;
  Made.Rounds = Rounds;
  Made.Placed = *Steps;
  return Made;
}

std::optional<TGeneratedPuzzle> TWordPool::PuzzleOf(const TSolution& Solution, TLevel Level,
                                                    const std::string& Title) const {
  std::array<std::size_t, Size> Chosen{};
  std::array<int, Size> Letters{};
  for (std::size_t Line = 0; Line < Size; ++Line) {
    const std::optional<std::size_t> Index = IndexOf(Solution[Line]);
    if (!Index) return std::nullopt;
    Chosen[Line] = *Index;
    Letters[Line] = Words[*Index].Last;
  }
  std::sort(Chosen.begin(), Chosen.end());
  std::sort(Letters.begin(), Letters.end());
  const auto SameBeginning = [this](std::size_t A, std::size_t B) {
    return Words[A].Beginning == Words[B].Beginning;
  };
  if (std::adjacent_find(Chosen.begin(), Chosen.end(), SameBeginning) != Chosen.end() ||
      std::adjacent_find(Letters.begin(), Letters.end()) != Letters.end()) {
    return std::nullopt;
  }
  std::array<std::uint32_t, Size> Bits{};
  for (std::size_t Line = 0; Line < Size; ++Line) {
    Bits[Line] = LineBits(Words[Chosen[Line]].Beginning, Letters);
    if (Bits[Line] == Unshowable) return std::nullopt;
  }
  return Judged(Chosen, Letters, Bits, Level, Title);
}

std::string TWordPool::NoPuzzleMessage(TLevel Level) const {
  return "no " + std::string(LevelName(Level)) + " puzzle with one solution found in " +
         std::to_string(MaxAttempts) + " tries; " + WordListName + " accepts " +
         Counted(Words.size(), "four-letter word") + " of " + CommonListName;
}

std::uint64_t TWordPool::Fingerprint(std::uint64_t WordList) const {
  TFingerprint Hash;
  for (const std::uint64_t Part : {WordList, Inputs}) {
    for (int Shift = 0; Shift < 64; Shift += 32)
      Hash.AddNumber(static_cast<std::uint32_t>(Part >> Shift));
  }
  return Hash.Value();
}

std::vector<bool> TWordPool::AcceptedWords() const {
  std::vector<bool> Accepted;
  for (const int Beginning : CommonBeginnings) {
    for (int Last = 0; Last < Alphabet; ++Last) {
      const std::string Word = BeginningText(Beginning) + static_cast<char>('A' + Last);
      Accepted.push_back(IsAcceptedWord(IsValidWord, Word));
    }
  }
  return Accepted;
}

}  // namespace U_Zarnel
