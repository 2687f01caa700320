// The generator's guarantees, checked from outside: on the program's own lists for a sample of
// seeds of each level, dates and a year of dates (ZARNEL_GENERATE_SEEDS sets how many seeds;
// bench/generate-seeds.sh runs 1,000), and on small lists for the words it keeps out and its
// failures.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "CaseTable.h"
#include "FullDic.h"
#include "TestWords.h"
#include "zarnel/dictionary/UDict.h"
#include "zarnel/platform/TextFile.h"
#include "zarnel/platform/WholeFile.h"
#include "zarnel/puzzle/DatePuzzles.h"
#include "zarnel/puzzle/DicPuzzles.h"
#include "zarnel/puzzle/Generator.h"
#include "zarnel/puzzle/PuzzleDate.h"
#include "zarnel/puzzle/Random.h"
#include "zarnel/puzzle/Reasoning.h"

namespace U_Zarnel::Testing {
namespace {

TEST(RandomTest, GivesTheSplitMixNumbersOfItsSeed) {
  TRandom Random(0);
  EXPECT_EQ(Random.Next(), 0xE220A8397B1DCDAFu);
  EXPECT_EQ(Random.Next(), 0x6E789E6AA1B965F4u);
  EXPECT_EQ(Random.Next(), 0x06C45D188009454Fu);
}

TEST(RandomTest, BelowStaysBelowItsBoundAndReachesEveryValue) {
  TRandom Random(7);
  std::vector<int> Seen(10);
  for (int i = 0; i < 1000; ++i) ++Seen.at(Random.Below(10));
  EXPECT_EQ(std::count(Seen.begin(), Seen.end(), 0), 0);
  EXPECT_EQ(TRandom(3).Below(1), 0u);
  // A bound just above half the range rejects almost half the numbers and still ends.
  const std::uint64_t Big = (std::uint64_t{1} << 63) + 1;
  EXPECT_LT(TRandom(5).Below(Big), Big);
}

TEST(PuzzleDateTest, ReadsOnlyRealDatesWrittenInFull) {
  const auto Date = ParseDate("2024-02-29");
  ASSERT_TRUE(Date);
  EXPECT_EQ(DateTitle(*Date, TLevel::Hard), "Puzzle of 29 February 2024, hard");
  EXPECT_EQ(DateTitle(*ParseDate("2026-12-23"), TLevel::Easy), "Puzzle of 23 December 2026, easy");
  for (const char* Bad :
       {"2023-02-29", "1900-02-29", "2026-13-01", "2026-00-10", "2026-04-31", "2026-4-03",
        "26-04-03", "2026/04/03", "0000-01-01", "2026-04-03 ", "+026-04-03", ""}) {
    EXPECT_FALSE(ParseDate(Bad)) << Bad;
  }
  EXPECT_TRUE(ParseDate("2000-02-29"));
  EXPECT_NE(DateSeed(*ParseDate("2026-12-23")), DateSeed(*ParseDate("2026-12-24")));
  EXPECT_EQ(SeedTitle(42, TLevel::Medium), "Puzzle 42, medium");
}

TEST(PuzzleDateTest, TheWeekBuildsUpToItsWeekend) {
  // 21 December 2026 was a Monday.
  const TLevel Week[] = {TLevel::Easy, TLevel::Easy, TLevel::Medium, TLevel::Medium,
                         TLevel::Hard, TLevel::Hard, TLevel::Hard};
  for (int Day = 0; Day < 14; ++Day) {
    const TDate Date = DateOfDay(DayNumber({2026, 12, 21}) + Day);
    EXPECT_EQ(LevelOfDate(Date), Week[Day % 7]) << DateName(Date);
  }
  EXPECT_EQ(LevelOfDate({2000, 1, 1}), TLevel::Hard);    // a Saturday
  EXPECT_EQ(LevelOfDate({1969, 12, 29}), TLevel::Easy);  // a Monday before day 0
}

TEST(PuzzleDateTest, DaysCountedAcrossMonthsYearsAndLeapDays) {
  struct TCase {
    TDate Date;
    std::int64_t Day;
  };
  for (const TCase& Case :
       {TCase{{1970, 1, 1}, 0}, TCase{{1969, 12, 31}, -1}, TCase{{2000, 3, 1}, 11017},
        TCase{{2024, 2, 29}, 19782}, TCase{{1, 1, 1}, -719162}, TCase{{9999, 12, 31}, 2932896}}) {
    EXPECT_EQ(DayNumber(Case.Date), Case.Day) << DateName(Case.Date);
    const TDate Back = DateOfDay(Case.Day);
    EXPECT_EQ(DateName(Back), DateName(Case.Date));
  }
}

std::vector<std::string> WordsOf(const TCommonWords& Common) {
  std::vector<std::string> Words;
  for (const TCommonWord& Word : Common) Words.push_back(Word.Word);
  return Words;
}

// Numerals of every place's forms stay out; words of the same letters that no numeral spells
// stay.
TEST(CommonWordsTest, RomanNumeralsStayOutAndWordsOfTheirLettersStay) {
  EXPECT_EQ(
      WordsOf(CommonWordsOfList("mcmx\ncdxl\nxcix\nmmcd\ndcli\nmmxi\nlxvi\ncmiv\nmill\ndill\nlilt\n"
                                "vivi\nmimi\ncivc\nxviv\nlimb\n")),
      (std::vector<std::string>{"MILL", "DILL", "LILT", "VIVI", "MIMI", "CIVC", "XVIV", "LIMB"}));
}

TEST(CommonWordsTest, OnlyLinesOfFourSmallLettersCountWithTheirSizes) {
  const TCommonWords Words = CommonWordsOfList(
      "able\nAdam\nit's\nabout\nbake 20\r\nax\ncafe \n\xC3\xA9t\xC3\xA9\n"
      "xiii\nlxiv\nblvd\nmild 35\nlynx x\nzoom 10 \nzest 5");
  std::vector<std::string> Found;
  std::vector<int> Sizes;
  for (const TCommonWord& Word : Words) {
    Found.push_back(Word.Word);
    Sizes.push_back(Word.Size);
  }
  EXPECT_EQ(Found, (std::vector<std::string>{"ABLE", "BAKE", "MILD", "ZEST"}));
  EXPECT_EQ(Sizes, (std::vector<int>{0, 20, 35, 5}));
}

TEST(CommonWordsTest, TheBuiltInListHoldsCommonWordsOfTheirSizesAndNoBlockedWord) {
  const TCommonWords& Words = BuiltInCommonWords();
  ASSERT_GT(Words.size(), 1500u);
  std::map<std::string, int> SizeOf;
  for (const TCommonWord& Word : Words) SizeOf[Word.Word] = Word.Size;
  EXPECT_EQ(SizeOf.size(), Words.size()) << "a word is listed twice";
  for (const auto& [Word, Size] : {std::pair{"ABLE", 10}, {"CATS", 20}, {"ZOOM", 20}})
    EXPECT_EQ(SizeOf[Word], Size) << Word;
  for (const auto& [Word, Size] : SizeOf)
    EXPECT_TRUE(Size == 10 || Size == 20 || Size == 35) << Word;
  // Names, abbreviations and words of the larger lists stay out.
  for (const char* Out : {"ADAM", "BLVD", "XIII", "DEPT", "CONJ", "HASN"})
    EXPECT_FALSE(SizeOf.contains(Out)) << Out;
}

TEST(BlockedWordsTest, TheBlockListHoldsItsWordsAndNothingElse) {
  for (const char* Blocked : {"SHIT", "FUCK", "CUNT", "DYKE", "TITS", "PISS"})
    EXPECT_TRUE(IsBlockedWord(Blocked)) << Blocked;
  for (const char* Clean : {"DORK", "PAWN", "HUMP", "DAMN", "SHIN", "shit", "SHITS", ""})
    EXPECT_FALSE(IsBlockedWord(Clean)) << Clean;
}

// A small world whose only puzzle, for every seed, is the printed one made easy: its ten words
// and DORK, with the near misses BEEN, KITE, TEAM, REAL, SIGH and MINE that give six beginnings
// of two letters, solved in two rounds. Each case adds one word, and a puzzle of its beginning
// instead of another is sound, so that only the rule under test keeps the word out.
struct TKeptOutCase {
  const char* Name;
  std::string Line;       // the common list's added line
  std::string Beginning;  // the beginning the word would bring
  TLevel Level;
  bool Shown;  // whether some seed shows the beginning
};

class KeptOutTest : public testing::TestWithParam<TKeptOutCase> {};

TEST_P(KeptOutTest, SeedsShowTheWordOnlyWhenTheRulesAllowIt) {
  const TKeptOutCase& Case = GetParam();
  std::set<std::string> Check = UniqueSolutionWords();
  Check.insert({"REAL", "SIGH", "MINE"});
  std::string Word = Case.Line.substr(0, 4);
  for (char& C : Word) C = static_cast<char>(C - 'a' + 'A');
  Check.insert(Word);
  const TGeneratorWords Words{
      .Common = CommonWordsOfList("ahem 10\nbeef 10\nchug 10\ndork 10\ngave 10\nkith 10\n"
                                  "minx 10\nread 10\nsign 10\nteal 10\n" +
                                  Case.Line),
      .IsValidWord = CheckAgainst(Check)};
  int Shown = 0;
  for (std::uint64_t Seed = 0; Seed < 40; ++Seed) {
    const TGeneratedPuzzle Made = GeneratePuzzle(Words, Seed, Case.Level, "T");
    const auto& Beginnings = Made.Puzzle.Beginnings;
    Shown += std::find(Beginnings.begin(), Beginnings.end(), Case.Beginning) != Beginnings.end();
  }
  if (Case.Shown) {
    EXPECT_GT(Shown, 0);
  } else {
    EXPECT_EQ(Shown, 0);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Words, KeptOutTest,
    testing::Values(TKeptOutCase{"CleanWordIsUsed", "dock 10", "DOC", TLevel::Easy, true},
                    TKeptOutCase{"BlockedWordIsNoAnswer", "dick 10", "DIC", TLevel::Easy, false},
                    TKeptOutCase{"AbbreviationIsNoAnswer", "blvd 10", "BLV", TLevel::Easy, false},
                    // A level asks for four of the most common words, not for all ten.
                    TKeptOutCase{"RareWordIsAnEasyAnswerToo", "snug 35", "SNU", TLevel::Easy, true},
                    // DON and the G of CHUG would make a blocked word.
                    TKeptOutCase{"BeginningOfABlockedWordIsNotShown", "done 10", "DON",
                                 TLevel::Easy, false}),
    TCaseName());

TEST(GeneratorTest, RefusesWhenTheWordsAllowNoPuzzleOfTheLevel) {
  const std::set<std::string> Words = UniqueSolutionWords();
  TGeneratorWords Given{.Common = {}, .IsValidWord = CheckAgainst(Words)};
  for (const std::string& Word : Words) Given.Common.push_back({Word, 10});
  Given.Common.push_back({"DORK", 10});
  // Three beginnings of two letters and four dead ends: too few for a hard puzzle.
  try {
    GeneratePuzzle(Given, 1, TLevel::Hard, "T");
    ADD_FAILURE() << "made a puzzle";
  } catch (const EGenerateError& Error) {
    EXPECT_STREQ(Error.what(),
                 "no hard puzzle with one solution found in 80000 tries; the word list accepts "
                 "13 four-letter words of the built-in common list");
  }
}

struct TFaultCase {
  const char* Name;
  std::string Common;  // the common list's text
  std::string Valid;   // the words the word list holds, in capitals, space-separated
  std::string Message;
};

class ListFaultTest : public testing::TestWithParam<TFaultCase> {};

TEST_P(ListFaultTest, NamesTheListAtFaultAndCountsInGoodEnglish) {
  std::set<std::string> Valid;
  std::istringstream Stream(GetParam().Valid);
  for (std::string Word; Stream >> Word;) Valid.insert(Word);
  const TGeneratorWords Words{.Common = CommonWordsOfList(GetParam().Common),
                              .IsValidWord = CheckAgainst(Valid),
                              .CommonListName = "the common list c.txt",
                              .WordListName = "the word list w.txt"};
  try {
    GeneratePuzzle(Words, 1, TLevel::Medium, "T");
    ADD_FAILURE() << "made a puzzle";
  } catch (const EGenerateError& Error) {
    EXPECT_EQ(Error.what(), GetParam().Message);
  }
}

// Ten words of ten beginnings and ten last letters; DORK, which the game always accepts, is not
// among them.
const std::string TenWords = "ahem\nbeef\nchug\ndoor\ngave\nkith\nminx\nread\nsign\nteal\n";

INSTANTIATE_TEST_SUITE_P(
    Lists, ListFaultTest,
    testing::Values(
        TFaultCase{"EmptyCommonList", "", "AHEM",
                   "the common list c.txt has only 0 four-letter words that a puzzle may use, "
                   "with 0 beginnings and 0 last letters; a puzzle needs ten of each"},
        TFaultCase{"OneWordAndABlockedOne", "ahem\nshit\n", "AHEM SHIT",
                   "the common list c.txt has only 1 four-letter word that a puzzle may use, "
                   "with 1 beginning and 1 last letter; a puzzle needs ten of each"},
        TFaultCase{"WordListWithoutAnyOfThem", TenWords, "ZEBRA",
                   "the word list w.txt has no four-letter word that the common list c.txt "
                   "holds"},
        TFaultCase{"WordListWithOne", TenWords, "AHEM",
                   "the word list w.txt has only 1 of the 10 four-letter words of the common "
                   "list c.txt, with 1 beginning and 1 last letter; a puzzle needs ten of "
                   "each"}),
    TCaseName());

// The program's own lists, as the game's --today uses them.
class GeneratedPuzzleTest : public testing::Test {
 protected:
  static void SetUpTestSuite() {
    Dic = LoadFullDic();
    if (Dic == nullptr) return;
    for (const TCommonWord& Word : BuiltInCommonWords()) SizeOf[Word.Word] = Word.Size;
    for (const TCommonWord& Word : BuiltInKnownWords()) KnownSizeOf[Word.Word] = Word.Size;
    for (const auto& [Word, Size] : SizeOf) KnownSizeOf.try_emplace(Word, Size);
  }

  void SetUp() override {
    if (Dic == nullptr) GTEST_SKIP() << "Full.Dic is missing";
  }

  static TGeneratorWords Words() {
    return {.Common = BuiltInCommonWords(), .IsValidWord = WordCheckOf(*Dic)};
  }

  TGeneratedPuzzle Make(std::uint64_t Seed, TLevel Level = TLevel::Medium) {
    return GeneratePuzzle(Words(), Seed, Level, "Puzzle");
  }

  // Every guarantee, judged here without the generator's own helpers.
  void ExpectSound(const TGeneratedPuzzle& Made) {
    const TPuzzle& Puzzle = Made.Puzzle;
    const auto Solutions = SolvePuzzle(Puzzle, WordCheckOf(*Dic));
    ASSERT_EQ(Solutions.size(), 1u) << Puzzle.Letters;
    EXPECT_EQ(Solutions.front(), Made.Solution);
    ASSERT_TRUE(Puzzle.Level);
    const TLevelBand Band = LevelBand(*Puzzle.Level);
    int MostCommon = 0;
    for (const std::string& Word : Made.Solution) {
      ASSERT_TRUE(SizeOf.contains(Word)) << Word << " is not a common word";
      MostCommon += SizeOf[Word] <= MostCommonSize;
    }
    EXPECT_GE(MostCommon, MinMostCommonAnswers);
    EXPECT_EQ(Made.MostCommonAnswers, MostCommon);
    EXPECT_TRUE(std::is_sorted(Puzzle.Letters.begin(), Puzzle.Letters.end()));
    EXPECT_EQ(std::set<char>(Puzzle.Letters.begin(), Puzzle.Letters.end()).size(), 10u);
    EXPECT_TRUE(std::is_sorted(Puzzle.Beginnings.begin(), Puzzle.Beginnings.end()));
    EXPECT_EQ(std::set<std::string>(Puzzle.Beginnings.begin(), Puzzle.Beginnings.end()).size(),
              10u);
    int Ambiguous = 0, Accepted = 0, CommonDeadEnds = 0;
    const std::set<std::string> Answers(Made.Solution.begin(), Made.Solution.end());
    for (const std::string& Beginning : Puzzle.Beginnings) {
      int Taken = 0;
      for (const char Letter : Puzzle.Letters) {
        const std::string Word = Beginning + Letter;
        EXPECT_FALSE(IsBlockedWord(Word)) << Word;
        const bool Fits = Dic->IsValidWord(Word) || Word == "DORK";
        Taken += Fits;
        CommonDeadEnds += Fits && !Answers.contains(Word) && KnownSizeOf.contains(Word) &&
                          KnownSizeOf[Word] <= CommonDeadEndSize;
      }
      Ambiguous += Taken >= 2;
      Accepted += Taken;
    }
    EXPECT_GE(Ambiguous, MinAmbiguous) << Puzzle.Letters;
    EXPECT_EQ(Made.DeadEnds, Accepted - 10);
    EXPECT_EQ(Made.CommonDeadEnds, CommonDeadEnds);
    EXPECT_GE(CommonDeadEnds, Band.MinCommonDeadEnds);
    // The model player's rounds, on the fits it knows.
    const auto Steps = ReasoningSteps(FitsOf(Puzzle, [](const std::string& Word) {
      return Dic->IsValidWord(Word) && KnownSizeOf.contains(Word);
    }));
    ASSERT_TRUE(Steps);
    EXPECT_EQ(*Steps, Made.Placed);
    EXPECT_EQ(static_cast<int>(Steps->size()), Made.Rounds);
    EXPECT_GE(Made.Rounds, Band.MinRounds);
    EXPECT_LE(Made.Rounds, Band.MaxRounds);
    if (Band.NeedsSingleRound) {
      EXPECT_NE(std::find(Steps->begin() + 1, Steps->end(), 1), Steps->end());
    }
  }

  static inline UDict::TDic* Dic = nullptr;
  static inline std::map<std::string, int> SizeOf;
  static inline std::map<std::string, int> KnownSizeOf;
};

int SeedCount() {
  const char* Count = std::getenv("ZARNEL_GENERATE_SEEDS");
  return Count ? std::atoi(Count) : 20;
}

TEST_F(GeneratedPuzzleTest, ConsecutiveSeedsGiveSoundPuzzlesOfEveryLevel) {
  for (const TLevel Level : AllLevels) {
    for (int Seed = 0; Seed < SeedCount(); ++Seed) {
      SCOPED_TRACE(std::string(LevelName(Level)) + " seed " + std::to_string(Seed));
      ExpectSound(Make(static_cast<std::uint64_t>(Seed), Level));
    }
  }
}

// Easy has no more dead ends and fewer rounds than medium, hard more of both.
TEST_F(GeneratedPuzzleTest, LevelsDifferInDeadEndsAndRounds) {
  std::map<TLevel, std::vector<int>> DeadEnds, Rounds;
  for (const TLevel Level : AllLevels) {
    for (std::uint64_t Seed = 0; Seed < 30; ++Seed) {
      const TGeneratedPuzzle Made = Make(Seed, Level);
      DeadEnds[Level].push_back(Made.DeadEnds);
      Rounds[Level].push_back(Made.Rounds);
    }
  }
  const auto Median = [](std::vector<int> Values) {
    std::sort(Values.begin(), Values.end());
    return Values[Values.size() / 2];
  };
  EXPECT_LE(Median(DeadEnds[TLevel::Easy]), Median(DeadEnds[TLevel::Medium]));
  EXPECT_LT(Median(DeadEnds[TLevel::Medium]), Median(DeadEnds[TLevel::Hard]));
  EXPECT_LE(Median(Rounds[TLevel::Easy]), Median(Rounds[TLevel::Medium]));
  EXPECT_LT(Median(Rounds[TLevel::Medium]), Median(Rounds[TLevel::Hard]));
}

TEST_F(GeneratedPuzzleTest, DatesGiveSoundPuzzlesAtTheirWeekdaysLevels) {
  for (const char* Text : {"2026-12-23", "2024-02-29", "2000-01-01", "2027-01-04"}) {
    SCOPED_TRACE(Text);
    const TDate Date = *ParseDate(Text);
    const TGeneratedPuzzle Made = GenerateDatePuzzle(Words(), Date);
    EXPECT_EQ(Made.Puzzle.Level, LevelOfDate(Date));
    EXPECT_EQ(Made.Puzzle.Title, DateTitle(Date, LevelOfDate(Date)));
    ExpectSound(Made);
    const TGeneratedPuzzle Hard = GenerateDatePuzzle(Words(), Date, TLevel::Hard);
    EXPECT_EQ(Hard.Puzzle.Title, DateTitle(Date, TLevel::Hard));
    ExpectSound(Hard);
  }
}

// A year of dates and the days into the next: no answer within six days of itself, across New
// Year too, none on more than three days of a year, no beginning on consecutive days, no ten
// letters twice within thirty days, across New Year too, and the letters varied.
TEST_F(GeneratedPuzzleTest, AYearOfDatesKeepsTheVarietyRules) {
  const std::vector<TGeneratedPuzzle> Days =
      GenerateDatePuzzles(Words(), {2027, 1, 1}, {2028, 1, 10});
  ASSERT_EQ(Days.size(), 365u + 10u);
  std::map<std::string, int> Uses;
  for (std::size_t Day = 0; Day < Days.size(); ++Day) {
    const TSolution& Answers = Days[Day].Solution;
    for (std::size_t Before = Day >= 30 ? Day - 30 : 0; Before < Day; ++Before)
      EXPECT_NE(Days[Before].Puzzle.Letters, Days[Day].Puzzle.Letters) << Day << " and " << Before;
    if (Day > 0) {
      for (const std::string& Beginning : Days[Day].Puzzle.Beginnings) {
        EXPECT_EQ(std::count(Days[Day - 1].Puzzle.Beginnings.begin(),
                             Days[Day - 1].Puzzle.Beginnings.end(), Beginning),
                  0)
            << Beginning << " on day " << Day;
      }
    }
    for (std::size_t Before = Day >= 6 ? Day - 6 : 0; Before < Day; ++Before) {
      for (const std::string& Word : Days[Before].Solution) {
        EXPECT_EQ(std::count(Answers.begin(), Answers.end(), Word), 0)
            << Word << " on day " << Day << " and " << Before;
      }
    }
    if (Day < 365) {
      for (const std::string& Word : Answers) ++Uses[Word];
    }
  }
  for (const auto& [Word, Count] : Uses) EXPECT_LE(Count, 3) << Word;
  // Each date's puzzle alone is the run's.
  for (const std::size_t Day : {0u, 40u, 364u, 370u}) {
    const TDate Date = DateOfDay(DayNumber({2027, 1, 1}) + static_cast<std::int64_t>(Day));
    EXPECT_EQ(GenerateDatePuzzle(Words(), Date).Puzzle, Days[Day].Puzzle) << DateName(Date);
  }
  // No letter stands in nearly every puzzle of the year: each is on at most 92% of the days,
  // 335 of 365, as far as the answers allow (no letter could be on fewer than 305 days when every
  // word gave its three answers), and the letters below that use their words as fully, each word
  // nearly three times, whether the letter has many words or few.
  std::map<char, int> Candidates, Answers;
  for (const auto& [Word, Size] : SizeOf) Candidates[Word[3]] += Dic->IsValidWord(Word);
  for (const auto& [Word, Count] : Uses) Answers[Word[3]] += Count;
  std::vector<double> Rates;
  for (const auto& [Letter, Count] : Candidates) {
    EXPECT_LE(Answers[Letter], 335) << Letter;
    if (Count >= 20 && Answers[Letter] < 300) Rates.push_back(1.0 * Answers[Letter] / Count);
  }
  ASSERT_GT(Rates.size(), 8u);
  const auto [Least, Most] = std::minmax_element(Rates.begin(), Rates.end());
  EXPECT_GT(*Least, 2.7) << "a letter's words are left unused";
  EXPECT_LT(*Most, *Least * 1.1) << "some letters' words are favoured";
  // Consecutive days share few letters: over a year no fewer than 4.9 on average however the
  // letters are drawn, even with every word giving its three answers; 6.9 when each letter is
  // drawn by its words alone.
  double Shared = 0;
  for (std::size_t Day = 1; Day < Days.size(); ++Day) {
    for (const char Letter : Days[Day].Puzzle.Letters)
      Shared += Days[Day - 1].Puzzle.Letters.find(Letter) != std::string::npos;
  }
  EXPECT_LT(Shared / (Days.size() - 1), 5.5);
}

TEST_F(GeneratedPuzzleTest, SameSeedSamePuzzleWhateverTheListOrder) {
  const TGeneratedPuzzle First = Make(11);
  TGeneratorWords Reversed = Words();
  std::reverse(Reversed.Common.begin(), Reversed.Common.end());
  const TGeneratedPuzzle Again = GeneratePuzzle(Reversed, 11, TLevel::Medium, "Puzzle");
  EXPECT_EQ(First.Puzzle, Again.Puzzle);
  EXPECT_EQ(First.Solution, Again.Solution);
  EXPECT_NE(Make(12).Puzzle, First.Puzzle);
}

// Full.Dic holds whole words only, neither abbreviations nor names nor pieces of contractions, and
// the printed puzzle keeps its one solution with it.
TEST_F(GeneratedPuzzleTest, FullDicHoldsWholeWordsAndSolvesThePrintedPuzzleOnce) {
  for (const char* Piece : {"HASN", "DIDN", "WASN", "AREN", "CLAT", "CHES", "BART", "GAIL", "ACTG",
                            "AUTH", "CAPT", "CORP", "INCL", "TYPW", "ZOOL", "PRON"})
    EXPECT_FALSE(Dic->IsValidWord(Piece)) << Piece;
  for (const char* Word : {"AHEM", "CLAN", "ZEBRA", "CENT", "DORK"})
    EXPECT_TRUE(Dic->IsValidWord(Word)) << Word;
  const auto Solutions = SolvePuzzle(WordCheckOf(*Dic));
  ASSERT_EQ(Solutions.size(), 1u);
  EXPECT_EQ(Solutions.front(), (TSolution{"AHEM", "BEEF", "CHUG", "DORK", "GAVE", "KITH", "MINX",
                                          "READ", "SIGN", "TEAL"}));
}

}  // namespace
}  // namespace U_Zarnel::Testing
