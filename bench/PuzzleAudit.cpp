// Audits the generator as a puzzle editor would, on the game's Full.Dic and the built-in lists:
// consecutive seeds and every date of two years, made in one run as each date alone gives it. Each
// puzzle is judged here, without the generator's own helpers: its solutions by the solver, its
// answers against the reviewed list and its answers and fits against the block list read from
// their files, its level by the model player's rounds on the words it knows. Every figure is
// printed beside its limit.
//   puzzle_audit FULL_DIC BLOCKED_WORDS ANSWER_WORDS [SEEDS [YEAR]]   default 2000 2027
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "zarnel/dictionary/UDict.h"
#include "zarnel/platform/ScriptedUi.h"
#include "zarnel/platform/TextFile.h"
#include "zarnel/platform/WholeFile.h"
#include "zarnel/puzzle/DatePuzzles.h"
#include "zarnel/puzzle/DicPuzzles.h"
#include "zarnel/puzzle/Generator.h"
#include "zarnel/puzzle/PuzzleDate.h"
#include "zarnel/puzzle/Reasoning.h"

namespace {

using namespace U_Zarnel;

// The lists must hold lower-case a to z only. The shift turns 'c' into 'C', the case in which
// answers and fits are looked up, but it would turn 'A' into '!'.
std::set<std::string> WordsOfFile(const std::string& File) {
  std::set<std::string> Words;
  Platform::SplitPlainTextLines(Platform::ReadWholeFile(File, {}), [&Words](auto Line) {
    // The return ends this line's call only, so reading goes on after an empty line or a # line.
    if (Line.empty() || Line.front() == '#') return;
    std::string Word(Line);
    for (char& C : Word) C = static_cast<char>(C - 'a' + 'A');
    Words.insert(Word);
  });
  return Words;
}

// What one puzzle shows an editor.
struct TJudged {
  bool OneSolution = false;
  int OutsideAnswers = 0;
  int BlockedAnswers = 0;
  // An answer that fits and is blocked counts here and in BlockedAnswers.
  int BlockedFits = 0;
  // Beginnings that two or more of the puzzle's letters complete to an accepted word.
  int Ambiguous = 0;
  int MostCommonAnswers = 0;  // of size 20 or less
  int CommonDeadEnds = 0;     // of size 35 or less
  std::vector<int> Placed;    // the model player's rounds
};

// Reads the lists once and then judges puzzle after puzzle without changing them. It keeps a
// reference to the dictionary, which must outlive it.
class TAuditor {
 public:
  TAuditor(UDict::TDic& Dic, const std::string& BlockedFile, const std::string& AnswersFile)
      : Dic(Dic), Blocked(WordsOfFile(BlockedFile)), Answers(WordsOfFile(AnswersFile)) {
    for (const TCommonWord& Word : BuiltInKnownWords()) SizeOf[Word.Word] = Word.Size;
  }

  TJudged Judge(const TGeneratedPuzzle& Made) const {
    TJudged Judged;
    const TWordCheck IsValid = WordCheckOf(Dic);
    // No solution and more than one both leave this false.
    Judged.OneSolution = SolvePuzzle(Made.Puzzle, IsValid, 2).size() == 1;
    const std::set<std::string> Solution(Made.Solution.begin(), Made.Solution.end());
    for (const std::string& Word : Made.Solution) {
      Judged.OutsideAnswers += !Answers.contains(Word);
      Judged.BlockedAnswers += Blocked.contains(Word);
      // The contains test must come first, as at() throws for a word without a size. Such a word
      // counts as not common.
      Judged.MostCommonAnswers += SizeOf.contains(Word) && SizeOf.at(Word) <= 20;
    }
    // Every beginning is tried with every letter. If CAR can take D, T and E, Taken ends at 3 and
    // Ambiguous grows by one. With CARD the answer, CART and CARE are dead ends, counted when
    // their size is 35 or less.
    for (const std::string& Beginning : Made.Puzzle.Beginnings) {
      int Taken = 0;
      for (const char Letter : Made.Puzzle.Letters) {
        const std::string Word = Beginning + Letter;
        const bool Fits = IsAcceptedWord(IsValid, Word);
        Taken += Fits;
        Judged.BlockedFits += Fits && Blocked.contains(Word);
        Judged.CommonDeadEnds +=
            Fits && !Solution.contains(Word) && SizeOf.contains(Word) && SizeOf.at(Word) <= 35;
      }
      Judged.Ambiguous += Taken >= 2;
    }
    // The player's words are narrower than the dictionary's: a valid word counts only if it has a
    // size or is on the reviewed list. The solution count above uses all valid words instead.
    const auto Known = [&](const std::string& Word) {
      return IsValid(Word) && (SizeOf.contains(Word) || Answers.contains(Word));
    };
    // No result from the reasoning becomes an empty list, which TSample::Add takes as 0 rounds.
    Judged.Placed = ReasoningSteps(FitsOf(Made.Puzzle, Known)).value_or(std::vector<int>{});
    return Judged;
  }

 private:
  UDict::TDic& Dic;
  std::set<std::string> Blocked;
  std::set<std::string> Answers;
  std::map<std::string, int> SizeOf;
};

// The limit is only text to read beside the value. Nothing compares the two, and the exit code
// does not depend on them.
void Figure(const char* What, double Value, const char* Limit) {
  std::printf("  %-62s %8.2f   limit %s\n", What, Value, Limit);
}

// The figures every puzzle of a sample must meet.
struct TSample {
  // NotOne, FewAmbiguous and FewMostCommon count puzzles. Outside, BlockedAnswers and BlockedFits
  // add up words, so one puzzle can raise them by several.
  int Puzzles = 0, NotOne = 0, Outside = 0, BlockedAnswers = 0, BlockedFits = 0, FewAmbiguous = 0,
      FewMostCommon = 0;
  std::map<TLevel, std::vector<int>> Rounds;
  // Add creates a level's entry even when it adds 0, and Print relies on this, since at() throws
  // on a missing key. HardWithoutSingle is filled and read under the same NeedsSingleRound test;
  // keep the two in step.
  std::map<TLevel, int> OutOfBand, HardWithoutSingle, HardFewCommonDeadEnds;

  void Add(const TGeneratedPuzzle& Made, const TJudged& Judged) {
    ++Puzzles;
    NotOne += !Judged.OneSolution;
    Outside += Judged.OutsideAnswers;
    BlockedAnswers += Judged.BlockedAnswers;
    BlockedFits += Judged.BlockedFits;
    // Print's labels spell out their thresholds as fixed text, so a changed constant must be
    // changed there too.
    FewAmbiguous += Judged.Ambiguous < MinAmbiguous;
    FewMostCommon += Judged.MostCommonAnswers < MinMostCommonAnswers;
    // Read without a check, so every puzzle added must carry a level.
    const TLevel Level = *Made.Puzzle.Level;
    const TLevelBand Band = LevelBand(Level);
    const int Count = static_cast<int>(Judged.Placed.size());
    Rounds[Level].push_back(Count);
    OutOfBand[Level] += Count < Band.MinRounds || Count > Band.MaxRounds;
    if (Band.NeedsSingleRound) {
      // The first round is left out: 4, 1, 5 passes, but 1, 4, 5 does not. The empty test comes
      // first because begin() + 1 is not valid on an empty list.
      HardWithoutSingle[Level] +=
          Judged.Placed.empty() ||
          std::find(Judged.Placed.begin() + 1, Judged.Placed.end(), 1) == Judged.Placed.end();
    }
    HardFewCommonDeadEnds[Level] += Judged.CommonDeadEnds < Band.MinCommonDeadEnds;
  }

  void Print(const std::string& What) const {
    std::printf("%s: %d puzzles\n", What.c_str(), Puzzles);
    Figure("puzzles without exactly one solution", NotOne, "0");
    Figure("answers outside data/answer-words.txt", Outside, "0");
    Figure("blocked answers", BlockedAnswers, "0");
    Figure("blocked words among the fits (answers and dead ends)", BlockedFits, "0");
    Figure("puzzles with fewer than 6 beginnings of two letters or more", FewAmbiguous, "0");
    Figure("puzzles with fewer than 4 answers of size 20 or less", FewMostCommon, "0");
    // Only levels that were added appear here, so the division by Counts.size() never meets 0.
    for (const auto& [Level, Counts] : Rounds) {
      const TLevelBand Band = LevelBand(Level);
      double Sum = 0;
      for (const int Count : Counts) Sum += Count;
      const std::string Name(LevelName(Level));
      const std::string Limit =
          Band.MinRounds == Band.MaxRounds
              ? std::to_string(Band.MinRounds)
              : std::to_string(Band.MinRounds) + " to " + std::to_string(Band.MaxRounds);
      Figure((Name + ": puzzles, mean rounds of the model player").c_str(), Sum / Counts.size(),
             (std::to_string(Counts.size()) + " puzzles; band " + Limit).c_str());
      Figure((Name + ": puzzles outside the band's rounds").c_str(), OutOfBand.at(Level), "0");
      if (Band.NeedsSingleRound) {
        Figure((Name + ": without a later round placing a single beginning").c_str(),
               HardWithoutSingle.at(Level), "0");
      }
      if (Band.MinCommonDeadEnds > 0) {
        Figure((Name + ": fewer than 10 dead ends of size 35 or less").c_str(),
               HardFewCommonDeadEnds.at(Level), "0");
      }
    }
  }
};

std::set<char> LettersOf(const TGeneratedPuzzle& Made) {
  return {Made.Puzzle.Letters.begin(), Made.Puzzle.Letters.end()};
}

// The rules between dates: repeats, uses a year, and how varied the letters are.
void PrintDateRules(const std::vector<TGeneratedPuzzle>& Days, const std::vector<int>& Years) {
  // Days must be consecutive dates in order, with Years giving the year of each at the same index:
  // differences of index are taken as days apart.
  int Repeats = 0, SameLetters = 0, SharedBeginnings = 0, OverThree = 0;
  double Shared = 0;
  std::map<int, std::map<std::string, int>> Uses;
  std::map<int, std::map<char, int>> LetterDays;
  std::map<int, int> DaysOfYear;
  for (std::size_t Day = 0; Day < Days.size(); ++Day) {
    const TGeneratedPuzzle& Made = Days[Day];
    const int Year = Years[Day];
    ++DaysOfYear[Year];
    for (const std::string& Word : Made.Solution) ++Uses[Year][Word];
    for (const char Letter : Made.Puzzle.Letters) ++LetterDays[Year][Letter];
    // Day 45 looks back at days 15 to 44. Day 10 starts at 0, as the unsigned subtraction would
    // wrap round.
    for (std::size_t Before = Day >= 30 ? Day - 30 : 0; Before < Day; ++Before) {
      const TGeneratedPuzzle& Other = Days[Before];
      if (Day - Before <= 6) {
        // Counted for each pair of days: a word on days 0, 2 and 4 adds 3.
        for (const std::string& Word : Made.Solution)
          Repeats += std::count(Other.Solution.begin(), Other.Solution.end(), Word) > 0;
      }
      SameLetters += Other.Puzzle.Letters == Made.Puzzle.Letters;
    }
    if (Day == 0) continue;
    const TGeneratedPuzzle& Yesterday = Days[Day - 1];
    const std::set<char> Letters = LettersOf(Made);
    for (const char Letter : LettersOf(Yesterday)) Shared += Letters.contains(Letter);
    for (const std::string& Beginning : Made.Puzzle.Beginnings) {
      SharedBeginnings += std::count(Yesterday.Puzzle.Beginnings.begin(),
                                     Yesterday.Puzzle.Beginnings.end(), Beginning) > 0;
    }
  }
  double MostShare = 0;
  char MostLetter = '-';
  for (const auto& [Year, Letters] : LetterDays) {
    for (const auto& [Letter, Count] : Letters) {
      // Each year has its own share and the highest is kept. A letter on 219 of 365 days gives 60.
      const double Share = 100.0 * Count / DaysOfYear[Year];
      if (Share > MostShare) {
        MostShare = Share;
        MostLetter = Letter;
      }
    }
  }
  for (const auto& [Year, Words] : Uses) {
    // Years are counted apart: three uses in each of two years pass, four in one year do not.
    for (const auto& [Word, Count] : Words) OverThree += Count > 3;
  }
  std::printf("rules between the dates:\n");
  Figure("answers repeated within six days", Repeats, "0");
  Figure("words an answer on more than three days of a year", OverThree, "0");
  Figure(
      (std::string("days showing the most frequent letter (") + MostLetter + "), percent").c_str(),
      MostShare, "70");
  // The first day has no yesterday, so there is one pair fewer than days. A single day would
  // divide by 0.
  Figure("letters consecutive days share, on average", Shared / (Days.size() - 1), "5");
  Figure("pairs of dates within 30 days with the same ten letters", SameLetters, "0");
  Figure("beginnings consecutive days share", SharedBeginnings, "0");
}

}  // namespace

// Returns 2 on missing arguments or a dictionary that did not load, and 0 once the audit has run.
int main(int argc, char** argv) {
  if (argc < 4) {
    std::fprintf(stderr, "usage: %s FULL_DIC BLOCKED_WORDS ANSWER_WORDS [SEEDS [YEAR]]\n", argv[0]);
    return 2;
  }
  const int Seeds = argc > 4 ? std::atoi(argv[4]) : 2000;
  const int FirstYear = argc > 5 ? std::atoi(argv[5]) : 2027;
  Platform::TScopedScriptedUi Ui;
  UDict::TDic Dic(false);
  Dic.LoadDic(argv[1]);
  if (!Dic.Loaded) return 2;
  const TAuditor Auditor(Dic, argv[2], argv[3]);
  const TGeneratorWords Words{.Common = BuiltInCommonWords(), .IsValidWord = WordCheckOf(Dic)};

  for (const TLevel Level : AllLevels) {
    TSample Sample;
    // Seeds always run from 0, so the same count audits the same seeds again.
    for (int Seed = 0; Seed < Seeds; ++Seed) {
      const auto Made = GeneratePuzzle(Words, static_cast<std::uint64_t>(Seed), Level, "Puzzle");
      Sample.Add(Made, Auditor.Judge(Made));
    }
    Sample.Print("seeds 0 to " + std::to_string(Seeds - 1) + ", " + std::string(LevelName(Level)));
  }

  TSample DateSample;
  const std::vector<TGeneratedPuzzle> Days =
      GenerateDatePuzzles(Words, {FirstYear, 1, 1}, {FirstYear + 1, 12, 31});
  std::vector<int> Years;
  // The end is exclusive here, while the call above names the last day itself. For 2027 this gives
  // 365 + 366 = 731 years, one for each date.
  for (std::int64_t Day = DayNumber({FirstYear, 1, 1}); Day < DayNumber({FirstYear + 2, 1, 1});
       ++Day)
    Years.push_back(DateOfDay(Day).Year);
  for (const TGeneratedPuzzle& Made : Days) DateSample.Add(Made, Auditor.Judge(Made));
  DateSample.Print("dates of " + std::to_string(FirstYear) + " and " +
                   std::to_string(FirstYear + 1));
  PrintDateRules(Days, Years);
  return 0;
}
