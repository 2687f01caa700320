#include "zarnel/puzzle/DatePuzzles.h"

#include <array>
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

// The lanes' shares of the beginnings, in thousandths: a hard day asks most of its words, an easy
// day least.
constexpr std::array<std::uint32_t, Lanes> LaneShares = {135, 135, 140, 140, 150, 150, 150};

// A beginning's lane, from a hash of its letters (FNV-1a) that no year changes: the same for
// every word of the beginning, so that two days of different lanes share no beginning.
std::int64_t LaneOfBeginning(int Beginning) {
  std::uint32_t Hash = 2166136261u;
  for (int Letter = 0; Letter < 3; ++Letter) {
    Hash ^= static_cast<std::uint32_t>(Beginning % 26);
    Hash *= 16777619u;
    Beginning /= 26;
  }
  std::uint32_t Point = (Hash >> 8) % 1000;
  std::int64_t Lane = 0;
  while (Point >= LaneShares[static_cast<std::size_t>(Lane)])
    Point -= LaneShares[static_cast<std::size_t>(Lane++)];
  return Lane;
}

// The days of a date's stretch up to the date: the days of its lane (a week apart) in the same
// third of its year. A word is an answer at most once a stretch, and there are three a year.
std::vector<std::int64_t> StretchUpTo(const TDate& Date) {
  const std::int64_t Day = DayNumber(Date);
  const std::int64_t YearStart = DayNumber({Date.Year, 1, 1});
  const std::int64_t YearEnd = DayNumber({Date.Year + 1, 1, 1});
  const std::int64_t First = YearStart + (Day - YearStart) % Lanes;
  const std::int64_t LaneDays = (YearEnd - 1 - First) / Lanes + 1;
  const std::int64_t Index = (Day - First) / Lanes;
  const std::int64_t Third = Index * TimesAYear / LaneDays;
  const std::int64_t ThirdStart = (Third * LaneDays + TimesAYear - 1) / TimesAYear;
  std::vector<std::int64_t> Days;
  for (std::int64_t Other = ThirdStart; Other <= Index; ++Other)
    Days.push_back(First + Other * Lanes);
  return Days;
}

// A day's words run thin at the end of its stretch, so a search that finds nothing starts again
// from other seeds of the same date; when the level's band still finds nothing, the nearest band
// that does gives the puzzle, keeping the rule and the level's name.
constexpr std::uint64_t SearchesADay = 4;

std::array<TLevel, 3> BandsToTry(TLevel Level) {
  switch (Level) {
    case TLevel::Easy:
      return {TLevel::Easy, TLevel::Medium, TLevel::Hard};
    case TLevel::Medium:
      return {TLevel::Medium, TLevel::Easy, TLevel::Hard};
    case TLevel::Hard:
      break;
  }
  return {TLevel::Hard, TLevel::Medium, TLevel::Easy};
}

TGeneratedPuzzle MakeDay(const TWordPool& Pool, const TDate& Date, TLevel Level,
                         const std::vector<int>& Weights) {
  const std::string Title = DateTitle(Date, Level);
  for (const TLevel Band : BandsToTry(Level)) {
    for (std::uint64_t Search = 0; Search < (Band == Level ? SearchesADay : 1); ++Search) {
      if (auto Made = Pool.Make(DateSeed(Date) + (Search << 32), Band, Weights, Title)) {
        Made->Puzzle.Level = Level;
        return std::move(*Made);
      }
    }
  }
  // A list too small to keep the rule still gives a puzzle.
  if (auto Made = Pool.Make(DateSeed(Date), Level, {}, Title)) return std::move(*Made);
  throw EGenerateError(Pool.NoPuzzleMessage(Level));
}

}  // namespace

// Each day draws on the words of its lane's beginnings only, so days closer than a week never
// share an answer, over New Year too; within its stretch it leaves out the answers of the days
// before it there, which are the only days it has to make first.
TGeneratedPuzzle GenerateDatePuzzle(const TGeneratorWords& Words, const TDate& Date,
                                    std::optional<TLevel> Level) {
  const TWordPool Pool(Words);
  const std::vector<std::int64_t> Stretch = StretchUpTo(Date);
  const std::int64_t Lane = LaneOfDay(Stretch.back());
  std::vector<int> Weights;
  for (const TCandidate& Word : Pool.Candidates())
    Weights.push_back(LaneOfBeginning(Word.Beginning) == Lane ? 1 : 0);
  for (std::size_t Index = 0; Index + 1 < Stretch.size(); ++Index) {
    const TDate Before = DateOfDay(Stretch[Index]);
    for (const std::string& Word : MakeDay(Pool, Before, LevelOfDate(Before), Weights).Solution) {
      if (const auto Found = Pool.IndexOf(Word)) Weights[*Found] = 0;
    }
  }
  return MakeDay(Pool, Date, Level.value_or(LevelOfDate(Date)), Weights);
}

}  // namespace U_Zarnel
