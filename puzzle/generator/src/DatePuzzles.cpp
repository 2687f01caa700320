#include "zarnel/puzzle/DatePuzzles.h"

#include <algorithm>
#include <array>
#include <map>
#include <vector>

#include "WordPool.h"

namespace U_Zarnel {

namespace {

constexpr int DaysApart = 6;
constexpr std::int64_t Lanes = DaysApart + 1;
constexpr std::int64_t TimesAYear = 3;

// A day's lane is its weekday, Monday 0 (1 January 1970 was a Thursday).
std::int64_t LaneOfDay(std::int64_t Day) {
  return ((Day + 3) % Lanes + Lanes) % Lanes;
}

// The lanes' shares of the words, in thousandths: a hard day asks most of its words, an easy day
// least.
constexpr std::array<std::uint64_t, Lanes> LaneShares = {135, 135, 140, 140, 150, 150, 150};

// Each beginning's lane, so that every lane holds its share of the words of every last letter: the
// words of few letters are what a stretch runs out of first. Beginnings are dealt out in a fixed
// order, those whose words have the rarest letters first, each to the lane that has the least of
// its letters for its share; the same words give the same lanes everywhere.
std::map<int, std::int64_t> LanesOfBeginnings(const std::vector<TCandidate>& Words) {
  std::array<std::uint64_t, 26> OfLetter{};
  std::map<int, std::vector<int>> LettersOf;
  for (const TCandidate& Word : Words) {
    ++OfLetter[static_cast<std::size_t>(Word.Last)];
    LettersOf[Word.Beginning].push_back(Word.Last);
  }
  const auto Rarest = [&](const std::vector<int>& Letters) {
    std::uint64_t Least = Words.size();
    for (const int Letter : Letters)
      Least = std::min(Least, OfLetter[static_cast<std::size_t>(Letter)]);
    return Least;
  };
  std::vector<std::pair<std::uint64_t, int>> Order;
  for (const auto& [Beginning, Letters] : LettersOf) Order.emplace_back(Rarest(Letters), Beginning);
  std::sort(Order.begin(), Order.end());
  std::array<std::array<std::uint64_t, 26>, Lanes> Dealt{};
  std::map<int, std::int64_t> LaneOf;
  for (const auto& [Rarity, Beginning] : Order) {
    // A lane's fill of the beginning's letters: its words of them per thousandth of share.
    std::int64_t Best = 0;
    std::uint64_t BestFill = 0;
    for (std::int64_t Lane = 0; Lane < Lanes; ++Lane) {
      std::uint64_t Fill = 0;
      for (const int Letter : LettersOf[Beginning]) {
        Fill += (Dealt[static_cast<std::size_t>(Lane)][static_cast<std::size_t>(Letter)] + 1) *
                1000000 /
                (LaneShares[static_cast<std::size_t>(Lane)] *
                 OfLetter[static_cast<std::size_t>(Letter)]);
      }
      if (Lane == 0 || Fill < BestFill) {
        Best = Lane;
        BestFill = Fill;
      }
    }
    for (const int Letter : LettersOf[Beginning])
      ++Dealt[static_cast<std::size_t>(Best)][static_cast<std::size_t>(Letter)];
    LaneOf[Beginning] = Best;
  }
  return LaneOf;
}

// The days of a date's stretch up to the date, and how many of its days are left from the date
// on: the days of its lane (a week apart) in the same third of its year. A word is an answer at
// most once a stretch, and there are three a year.
struct TStretch {
  std::vector<std::int64_t> Days;  // the last is the date's
  int DaysLeft;
};

TStretch StretchUpTo(const TDate& Date) {
  const std::int64_t Day = DayNumber(Date);
  const std::int64_t YearStart = DayNumber({Date.Year, 1, 1});
  const std::int64_t YearEnd = DayNumber({Date.Year + 1, 1, 1});
  const std::int64_t First = YearStart + (Day - YearStart) % Lanes;
  const std::int64_t LaneDays = (YearEnd - 1 - First) / Lanes + 1;
  const std::int64_t Index = (Day - First) / Lanes;
  const std::int64_t Third = Index * TimesAYear / LaneDays;
  const auto StartOf = [LaneDays](std::int64_t Of) {
    return (Of * LaneDays + TimesAYear - 1) / TimesAYear;
  };
  TStretch Stretch{{}, static_cast<int>(StartOf(Third + 1) - Index)};
  for (std::int64_t Other = StartOf(Third); Other <= Index; ++Other)
    Stretch.Days.push_back(First + Other * Lanes);
  return Stretch;
}

// A day's words run thin at the end of its stretch, so a search that finds nothing starts again
// from other seeds of the same date. When the level still finds nothing, the day may take again
// a word of its lane that its stretch has used: the six-day rule holds still, as the lane's days
// are a week apart, and only the three a year gives way, which no player sees, before the level,
// which every player does. A band nearer the level is the last way out.
constexpr std::uint64_t SearchesADay = 4;
// The weight of a lane's word that its stretch has used: none, as any weight below one.
constexpr int UsedInStretch = -1;
// When a day takes its lane's used words again, an unused word still weighs this many of them.
constexpr int ReuseShyness = 4;

std::array<TLevel, 2> OtherBands(TLevel Level) {
  switch (Level) {
    case TLevel::Easy:
      return {TLevel::Medium, TLevel::Hard};
    case TLevel::Medium:
      return {TLevel::Easy, TLevel::Hard};
    case TLevel::Hard:
      break;
  }
  return {TLevel::Medium, TLevel::Easy};
}

TGeneratedPuzzle MakeDay(const TWordPool& Pool, const TDate& Date, TLevel Level,
                         const std::vector<int>& Weights, int DaysLeft) {
  const std::string Title = DateTitle(Date, Level);
  const auto Made = [&](TLevel Band, std::uint64_t Search, const std::vector<int>& Of) {
    auto Puzzle =
        Pool.Make(DateSeed(Date) + (Search << 32), Band, Of, Title, Of.empty() ? 0 : DaysLeft);
    if (Puzzle) Puzzle->Puzzle.Level = Level;
    return Puzzle;
  };
  const std::vector<int>& Stretch = Weights;
  std::vector<int> Lane = Weights;
  for (int& Weight : Lane) Weight = Weight == UsedInStretch ? 1 : Weight * ReuseShyness;
  for (const std::vector<int>* Of : {&Stretch, static_cast<const std::vector<int>*>(&Lane)}) {
    for (std::uint64_t Search = 0; Search < SearchesADay; ++Search) {
      if (auto Puzzle = Made(Level, Search, *Of)) return std::move(*Puzzle);
    }
  }
  for (const TLevel Band : OtherBands(Level)) {
    if (auto Puzzle = Made(Band, 0, Lane)) return std::move(*Puzzle);
  }
  // A list too small to keep the rule still gives a puzzle.
  if (auto Puzzle = Made(Level, 0, {})) return std::move(*Puzzle);
  throw EGenerateError(Pool.NoPuzzleMessage(Level));
}

}  // namespace

// Each day draws on the words of its lane's beginnings only, so days closer than a week never
// share an answer, over New Year too; within its stretch it leaves out the answers of the days
// before it there, which are the only days it has to make first.
TGeneratedPuzzle GenerateDatePuzzle(const TGeneratorWords& Words, const TDate& Date,
                                    std::optional<TLevel> Level) {
  const TWordPool Pool(Words);
  const TStretch Stretch = StretchUpTo(Date);
  const std::int64_t Lane = LaneOfDay(Stretch.Days.back());
  const std::map<int, std::int64_t> LaneOf = LanesOfBeginnings(Pool.Candidates());
  std::vector<int> Weights;
  for (const TCandidate& Word : Pool.Candidates())
    Weights.push_back(LaneOf.at(Word.Beginning) == Lane ? 1 : 0);
  const int Before = static_cast<int>(Stretch.Days.size()) - 1;
  for (int Index = 0; Index < Before; ++Index) {
    const TDate Other = DateOfDay(Stretch.Days[static_cast<std::size_t>(Index)]);
    const int DaysLeft = Stretch.DaysLeft + Before - Index;
    for (const std::string& Word :
         MakeDay(Pool, Other, LevelOfDate(Other), Weights, DaysLeft).Solution) {
      if (const auto Found = Pool.IndexOf(Word)) Weights[*Found] = UsedInStretch;
    }
  }
  return MakeDay(Pool, Date, Level.value_or(LevelOfDate(Date)), Weights, Stretch.DaysLeft);
}

}  // namespace U_Zarnel
