// Audits the generator as a puzzle editor would, on the game's Full.Dic and the built-in common
// list: consecutive seeds, every date of a year, and a sample of each level. Each puzzle is judged
// here, without the generator's own helpers: its solutions by the solver, its answers against the
// common list and the block list read from their files, its fits against the block list.
//   puzzle_audit FULL_DIC BLOCKED_WORDS [SEEDS [YEAR [PER_LEVEL]]]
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

namespace {

using namespace U_Zarnel;

struct TAudit {
  int Puzzles = 0;
  int OneSolution = 0;
  int OutsideCommon = 0;
  int BlockedAnswers = 0;
  int BlockedFits = 0;
  std::map<std::string, int> Uses;
};

class TAuditor {
 public:
  TAuditor(UDict::TDic& Dic, const std::string& BlockedFile) : Dic(Dic) {
    for (const TCommonWord& Word : BuiltInCommonWords()) Common.insert(Word.Word);
    Platform::SplitPlainTextLines(Platform::ReadWholeFile(BlockedFile, {}), [this](auto Line) {
      if (Line.empty() || Line.front() == '#') return;
      std::string Word(Line);
      for (char& C : Word) C = static_cast<char>(C - 'a' + 'A');
      Blocked.insert(Word);
    });
  }

  void Judge(const TGeneratedPuzzle& Made, TAudit& Audit) const {
    ++Audit.Puzzles;
    const auto Solutions = SolvePuzzle(Made.Puzzle, WordCheckOf(Dic));
    Audit.OneSolution += Solutions.size() == 1;
    for (const std::string& Word : Made.Solution) {
      Audit.OutsideCommon += !Common.contains(Word);
      Audit.BlockedAnswers += Blocked.contains(Word);
      ++Audit.Uses[Word];
    }
    for (const std::string& Beginning : Made.Puzzle.Beginnings) {
      for (const char Letter : Made.Puzzle.Letters) {
        const std::string Word = Beginning + Letter;
        Audit.BlockedFits += Blocked.contains(Word);
      }
    }
  }

 private:
  UDict::TDic& Dic;
  std::set<std::string> Common;
  std::set<std::string> Blocked;
};

void PrintAudit(const char* What, const TAudit& Audit) {
  const auto Most =
      std::max_element(Audit.Uses.begin(), Audit.Uses.end(),
                       [](const auto& A, const auto& B) { return A.second < B.second; });
  std::printf(
      "%s: %d puzzles, %d with one solution, %d answers outside the common list, %d blocked "
      "answers, %d blocked fits, %zu different answers, most frequent %s (%d times)\n",
      What, Audit.Puzzles, Audit.OneSolution, Audit.OutsideCommon, Audit.BlockedAnswers,
      Audit.BlockedFits, Audit.Uses.size(), Most == Audit.Uses.end() ? "-" : Most->first.c_str(),
      Most == Audit.Uses.end() ? 0 : Most->second);
}

struct TSpread {
  std::vector<int> Values;
  void Add(int Value) { Values.push_back(Value); }
  std::string Text() {
    if (Values.empty()) return "-";
    std::sort(Values.begin(), Values.end());
    return "median " + std::to_string(Values[Values.size() / 2]) + ", range " +
           std::to_string(Values.front()) + " to " + std::to_string(Values.back());
  }
};

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) {
    std::fprintf(stderr, "usage: %s FULL_DIC BLOCKED_WORDS [SEEDS [YEAR [PER_LEVEL]]]\n", argv[0]);
    return 2;
  }
  const int Seeds = argc > 3 ? std::atoi(argv[3]) : 2000;
  const int Year = argc > 4 ? std::atoi(argv[4]) : 2027;
  const int PerLevel = argc > 5 ? std::atoi(argv[5]) : 300;
  Platform::TScopedScriptedUi Ui;
  UDict::TDic Dic(false);
  Dic.LoadDic(argv[1]);
  if (!Dic.Loaded) return 2;
  const TAuditor Auditor(Dic, argv[2]);
  const TGeneratorWords Words{.Common = BuiltInCommonWords(), .IsValidWord = WordCheckOf(Dic)};

  TAudit SeedAudit;
  for (int Seed = 0; Seed < Seeds; ++Seed) {
    const auto Made =
        GeneratePuzzle(Words, static_cast<std::uint64_t>(Seed), TLevel::Medium, "Puzzle");
    Auditor.Judge(Made, SeedAudit);
  }
  PrintAudit(("seeds 0 to " + std::to_string(Seeds - 1) + ", medium").c_str(), SeedAudit);

  // The dates of the year in one run, as the generator makes them; each date's puzzle is also
  // the one GenerateDatePuzzle gives for it alone, which the tests check on a sample.
  TAudit DateAudit;
  std::vector<std::vector<std::string>> Days;
  std::map<TLevel, int> LevelDays;
  for (std::int64_t Day = DayNumber({Year, 1, 1}); Day < DayNumber({Year + 1, 1, 1}); ++Day) {
    const TDate Date = DateOfDay(Day);
    const auto Made = GenerateDatePuzzle(Words, Date);
    Auditor.Judge(Made, DateAudit);
    Days.emplace_back(Made.Solution.begin(), Made.Solution.end());
    ++LevelDays[*Made.Puzzle.Level];
  }
  int Repeats = 0;
  for (std::size_t Day = 0; Day < Days.size(); ++Day) {
    for (std::size_t Before = Day >= 6 ? Day - 6 : 0; Before < Day; ++Before) {
      for (const std::string& Word : Days[Day])
        Repeats += std::count(Days[Before].begin(), Days[Before].end(), Word) > 0;
    }
  }
  PrintAudit(("dates of " + std::to_string(Year)).c_str(), DateAudit);
  std::printf("dates of %d: %d repeats within six days; %d easy, %d medium, %d hard days\n", Year,
              Repeats, LevelDays[TLevel::Easy], LevelDays[TLevel::Medium], LevelDays[TLevel::Hard]);
  // Answers by last letter against the candidates' share: a letter favoured shows a ratio above 1.
  std::map<char, int> AnswerLetters, CandidateLetters;
  int Candidates = 0;
  for (const TCommonWord& Word : BuiltInCommonWords()) {
    if (!Dic.IsValidWord(Word.Word)) continue;
    ++CandidateLetters[Word.Word[3]];
    ++Candidates;
  }
  for (const auto& [Word, Count] : DateAudit.Uses) AnswerLetters[Word[3]] += Count;
  std::printf("answers per candidate word by last letter (dates of %d):", Year);
  for (const auto& [Letter, Count] : CandidateLetters)
    std::printf(" %c %.2f", Letter, static_cast<double>(AnswerLetters[Letter]) / Count);
  std::printf("\n");

  for (const TLevel Level : AllLevels) {
    TSpread DeadEnds, Rounds, Sizes;
    TAudit LevelAudit;
    for (int Seed = 0; Seed < PerLevel; ++Seed) {
      const auto Made = GeneratePuzzle(Words, static_cast<std::uint64_t>(Seed), Level, "Puzzle");
      Auditor.Judge(Made, LevelAudit);
      DeadEnds.Add(Made.DeadEnds);
      Rounds.Add(Made.Rounds);
    }
    std::printf("%s, %d puzzles: dead ends %s; rounds of reasoning %s; %d with one solution\n",
                std::string(LevelName(Level)).c_str(), PerLevel, DeadEnds.Text().c_str(),
                Rounds.Text().c_str(), LevelAudit.OneSolution);
  }
  return 0;
}
