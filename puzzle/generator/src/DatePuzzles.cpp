#include "zarnel/puzzle/DatePuzzles.h"

#include <algorithm>
#include <array>
#include <deque>
#include <exception>
#include <set>
#include <string_view>
#include <vector>

#include "DatedYear.h"
#include "LetterBudget.h"
#include "WordPool.h"

namespace U_Zarnel {

namespace {

constexpr int DaysApart = 6;
constexpr int TimesAYear = 3;
// No two days this close have the same ten letters.
constexpr std::size_t LetterSetDays = 30;

// The days either side of New Year draw on words that never meet: 1 to 6 January on a reserve of
// about an eighth of the words, 26 to 31 December, when the year has used up most of its words, on
// the rest.
enum class TSide { Any, Reserve, Rest };

TSide SideOf(const TDate& Date) {
  if (Date.Month == 12 && Date.Day > 31 - DaysApart) return TSide::Rest;
  if (Date.Month == 1 && Date.Day <= DaysApart) return TSide::Reserve;
  return TSide::Any;
}

std::uint32_t Hash(std::string_view Text) {
  std::uint32_t Hash = 2166136261u;  // FNV-1a
  for (const char Character : Text) {
    Hash ^= static_cast<unsigned char>(Character);
    Hash *= 16777619u;
  }
  return Hash;
}

// A word's side, from a hash of its beginning, so that both sides hold words of every last letter
// and the last day of a year shares no beginning with the first of the next.
TSide SideOf(const std::string& Word) {
  return (Hash(std::string_view(Word).substr(0, 3)) >> 16 & 7) == 0 ? TSide::Reserve : TSide::Rest;
}

// The ten letters of the month either side of New Year are split as well, by a hash of the set,
// so that no two days within 30 days have the same ten letters across New Year either: 1 to 30
// January draw a quarter of the sets, the last 30 days of December, with fewer words left, the
// rest.
TSide LetterSideOf(const TDate& Date) {
  if (Date.Month == 12 && Date.Day > 31 - static_cast<int>(LetterSetDays)) return TSide::Rest;
  if (Date.Month == 1 && Date.Day <= static_cast<int>(LetterSetDays)) return TSide::Reserve;
  return TSide::Any;
}

TSide LetterSetSideOf(const std::string& Letters) {
  return (Hash(Letters) >> 16 & 3) == 0 ? TSide::Reserve : TSide::Rest;
}

constexpr std::uint64_t LevelSearches = 2;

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

class TYearOfPuzzles {
 public:
  explicit TYearOfPuzzles(const TWordPool& Pool) : Pool(Pool), Uses(Pool.Candidates().size()) {
    for (const TCandidate& Word : Pool.Candidates()) Sides.push_back(SideOf(Word.Word));
  }

  // A day late in the year whose level finds nothing in the words left tries other seeds, then a
  // band nearer the level, before it gives up the rule. The letter sets of the month before are
  // drawn again while others come.
  TGeneratedPuzzle Make(const TDate& Date, TLevel Level) const {
    const std::string Title = DateTitle(Date, Level);
    const std::vector<int> Weights = WeightsOn(Date);
    const std::vector<std::uint64_t> Letters = LetterWeights(LetterYearOn(Date));
    const std::set<std::string> Recently(RecentLetters.begin(), RecentLetters.end());
    const TSide LetterSide = LetterSideOf(Date);
    const TLetterCheck Shunned = [&](const std::string& Set) {
      return Recently.contains(Set) ||
             (LetterSide != TSide::Any && LetterSetSideOf(Set) != LetterSide);
    };
    if (auto Made = Pool.Make(DateSeed(Date), Level, Weights, Title, Shunned, Letters))
      return std::move(*Made);
    // The letters as the words left weigh them are the likeliest to give a puzzle.
    for (std::uint64_t Search = 0; Search < LevelSearches; ++Search) {
      if (auto Made = Pool.Make(DateSeed(Date) + (Search << 32), Level, Weights, Title, Shunned))
        return std::move(*Made);
    }
    for (const TLevel Band : OtherBands(Level)) {
      if (auto Made = Pool.Make(DateSeed(Date), Band, Weights, Title, Shunned)) {
        Made->Puzzle.Level = Level;
        return std::move(*Made);
      }
    }
    // A list too small to keep the rule still gives a puzzle.
    if (auto Made = Pool.Make(DateSeed(Date), Level, {}, Title)) return std::move(*Made);
    throw EGenerateError(Pool.NoPuzzleMessage(Level));
  }

  // A day's answers, the words of its beginnings and their last letters, its letters: all that
  // the days after it are drawn by, so that a year's answers rebuild its state.
  void Record(const TSolution& Solution) {
    std::vector<std::size_t> Answers;
    std::string Letters;
    Yesterday.clear();
    for (const std::string& Word : Solution) {
      if (const auto Index = Pool.IndexOf(Word)) {
        Answers.push_back(*Index);
        ++Uses[*Index];
      }
      Yesterday.insert(Word.substr(0, 3));
      Letters += Word.substr(3);
    }
    std::sort(Letters.begin(), Letters.end());
    Recent.push_back(std::move(Answers));
    if (Recent.size() > DaysApart) Recent.pop_front();
    RecentLetters.push_back(Letters);
    if (RecentLetters.size() > LetterSetDays) RecentLetters.pop_front();
  }

 private:
  // A word's weight is the number of days it may still be an answer this year, so that the words
  // of every letter are used up at the same pace; 0 for the answers of the six days before, and
  // for the words of the day before's beginnings, so that consecutive days share none.
  std::vector<int> WeightsOn(const TDate& Date) const {
    const TSide Side = SideOf(Date);
    std::vector<int> Weights(Uses.size());
    for (std::size_t Index = 0; Index < Weights.size(); ++Index) {
      if (Side != TSide::Any && Sides[Index] != Side) continue;
      Weights[Index] = TimesAYear - Uses[Index];
    }
    // The candidates are sorted, so the words of a beginning stand together.
    const std::vector<TCandidate>& Words = Pool.Candidates();
    for (const std::string& Beginning : Yesterday) {
      auto Word = std::lower_bound(Words.begin(), Words.end(), Beginning,
                                   [](const TCandidate& Candidate, const std::string& Sought) {
                                     return Candidate.Word < Sought;
                                   });
      for (; Word != Words.end() && Word->Word.starts_with(Beginning); ++Word)
        Weights[static_cast<std::size_t>(Word - Words.begin())] = 0;
    }
    for (const auto& Day : Recent) {
      for (const std::size_t Index : Day) Weights[Index] = 0;
    }
    return Weights;
  }

  // The letters' budgets count a letter's days by its words' uses, as a day's ten letters end
  // its ten answers.
  TLetterYear LetterYearOn(const TDate& Date) const {
    TLetterYear Year;
    for (std::size_t Index = 0; Index < Uses.size(); ++Index) {
      const auto Last = static_cast<std::size_t>(Pool.Candidates()[Index].Last);
      Year.Answers[Last] += TimesAYear;
      Year.Given[Last] += Uses[Index];
    }
    if (!Recent.empty()) {
      for (const std::size_t Index : Recent.back())
        Year.OnDayBefore[static_cast<std::size_t>(Pool.Candidates()[Index].Last)] = true;
    }
    const std::int64_t NextYear = DayNumber({Date.Year + 1, 1, 1});
    Year.Days = static_cast<int>(NextYear - DayNumber({Date.Year, 1, 1}));
    Year.DaysLeft = static_cast<int>(NextYear - DayNumber(Date));
    return Year;
  }

  const TWordPool& Pool;
  std::vector<int> Uses;
  std::vector<TSide> Sides;
  std::deque<std::vector<std::size_t>> Recent;
  std::set<std::string> Yesterday;
  std::deque<std::string> RecentLetters;
};

// The puzzle of the answers that a year's file keeps for Date, made at its weekday's level: as
// TYearOfPuzzles::Make gave it, found at that level or at another band, which changes none of its
// figures; nullopt when they make no puzzle here.
std::optional<TGeneratedPuzzle> KeptPuzzle(const TWordPool& Pool, const TSolution& Answers,
                                           const TDate& Date) {
  const TLevel Level = LevelOfDate(Date);
  const std::array<TLevel, 2> Others = OtherBands(Level);
  for (const TLevel Band : {Level, Others[0], Others[1]}) {
    if (auto Made = Pool.PuzzleOf(Answers, Band, DateTitle(Date, Level))) {
      Made->Puzzle.Level = Level;
      return Made;
    }
  }
  return std::nullopt;
}

// The puzzle of Date from its year's dated answers, or nullopt with the reason in Fault when there
// are none that these words can use. At the weekday's level it is the file's; at another, the
// answers of the days before rebuild the year's state and the date alone is made.
std::optional<TGeneratedPuzzle> FromDatedAnswers(const TGeneratorWords& Words, const TDate& Date,
                                                 TLevel Level, std::string& Fault) {
  std::optional<TDatedYearFile> File;
  try {
    File = Words.DatedAnswers->YearFile(Date.Year);
  } catch (const std::exception& Error) {
    Fault = Error.what();
    return std::nullopt;
  }
  if (!File) return std::nullopt;
  const TDatedYear Answers = ReadDatedYear(File->Text, Date.Year);
  if (!Answers.Fault.empty()) {
    Fault = File->Name + ": " + Answers.Fault;
    return std::nullopt;
  }
  // The file's accepted words are those of the list it was made from, which the fingerprint
  // tells; another list's may leave a pool too small to build.
  const auto Other = [&] {
    Fault = File->Name + ": made from other words than those in use";
    return std::nullopt;
  };
  std::optional<TWordPool> Pool;
  try {
    Pool.emplace(Words, Answers.Accepted);
  } catch (const EGenerateError&) {
    return Other();
  }
  if (Pool->Fingerprint(Words.DatedAnswers->WordList) != Answers.Fingerprint) return Other();
  const auto Today = static_cast<std::size_t>(DayNumber(Date) - DayNumber({Date.Year, 1, 1}));
  std::optional<TGeneratedPuzzle> Kept = KeptPuzzle(*Pool, Answers.Days[Today], Date);
  if (!Kept) {
    Fault = File->Name + ": its answers of " + DateName(Date) + " make no puzzle here";
    return std::nullopt;
  }
  if (Level == LevelOfDate(Date)) return Kept;
  TYearOfPuzzles Year(*Pool);
  for (std::size_t Day = 0; Day < Today; ++Day) Year.Record(Answers.Days[Day]);
  return Year.Make(Date, Level);
}

}  // namespace

TGeneratedPuzzle GenerateDatePuzzle(const TGeneratorWords& Words, const TDate& Date,
                                    std::optional<TLevel> Level) {
  const TLevel Asked = Level.value_or(LevelOfDate(Date));
  std::string Fault;
  if (Words.DatedAnswers) {
    if (auto Made = FromDatedAnswers(Words, Date, Asked, Fault)) return std::move(*Made);
  }
  const TWordPool Pool(Words);
  TYearOfPuzzles Year(Pool);
  for (std::int64_t Day = DayNumber({Date.Year, 1, 1}); Day < DayNumber(Date); ++Day) {
    const TDate Before = DateOfDay(Day);
    Year.Record(Year.Make(Before, LevelOfDate(Before)).Solution);
  }
  TGeneratedPuzzle Made = Year.Make(Date, Asked);
  Made.DatedAnswersFault = std::move(Fault);
  return Made;
}

std::vector<TGeneratedPuzzle> GenerateDatePuzzles(const TGeneratorWords& Words, const TDate& First,
                                                  const TDate& Last) {
  const TWordPool Pool(Words);
  std::vector<TGeneratedPuzzle> Puzzles;
  std::optional<TYearOfPuzzles> Year;
  for (std::int64_t Day = DayNumber({First.Year, 1, 1}); Day <= DayNumber(Last); ++Day) {
    const TDate Date = DateOfDay(Day);
    if (Date.Month == 1 && Date.Day == 1) Year.emplace(Pool);
    TGeneratedPuzzle Made = Year->Make(Date, LevelOfDate(Date));
    Year->Record(Made.Solution);
    if (Day >= DayNumber(First)) Puzzles.push_back(std::move(Made));
  }
  return Puzzles;
}

}  // namespace U_Zarnel
