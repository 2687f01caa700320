// The generator's guarantees, checked from outside: on the program's own lists for a sample of
// seeds and dates (ZARNEL_GENERATE_SEEDS sets how many seeds; bench/generate-seeds.sh runs 1,000),
// and on small lists for its determinism and its failures.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "TestWords.h"
#include "zarnel/dictionary/UDict.h"
#include "zarnel/platform/ScriptedUi.h"
#include "zarnel/platform/TextFile.h"
#include "zarnel/platform/WholeFile.h"
#include "zarnel/puzzle/DicPuzzles.h"
#include "zarnel/puzzle/Generator.h"
#include "zarnel/puzzle/PuzzleDate.h"
#include "zarnel/puzzle/Random.h"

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
  EXPECT_EQ(DateTitle(*Date), "Puzzle of 29 February 2024");
  EXPECT_EQ(DateTitle(*ParseDate("2026-12-23")), "Puzzle of 23 December 2026");
  for (const char* Bad :
       {"2023-02-29", "1900-02-29", "2026-13-01", "2026-00-10", "2026-04-31", "2026-4-03",
        "26-04-03", "2026/04/03", "0000-01-01", "2026-04-03 ", "+026-04-03", ""}) {
    EXPECT_FALSE(ParseDate(Bad)) << Bad;
  }
  EXPECT_TRUE(ParseDate("2000-02-29"));
  EXPECT_NE(DateSeed(*ParseDate("2026-12-23")), DateSeed(*ParseDate("2026-12-24")));
  EXPECT_EQ(SeedTitle(42), "Puzzle 42");
}

TEST(CommonWordsTest, OnlyLinesOfFourSmallLettersCount) {
  EXPECT_EQ(CommonWordsOfList("able\nAdam\nit's\nabout\nbake\r\nax\ncafe \n\xC3\xA9t\xC3\xA9\n"
                              "xiii\nlxiv\nblvd\nmild\nlynx\nzoom"),
            (std::vector<std::string>{"ABLE", "BAKE", "MILD", "LYNX", "ZOOM"}));
}

// Numerals of every place's forms stay out; words of the same letters that no numeral spells stay.
TEST(CommonWordsTest, RomanNumeralsStayOutAndWordsOfTheirLettersStay) {
  EXPECT_EQ(
      CommonWordsOfList("mcmx\ncdxl\nxcix\nmmcd\ndcli\nmmxi\nlxvi\ncmiv\nmill\ndill\nlilt\n"
                        "vivi\nmimi\ncivc\nxviv\nlimb\n"),
      (std::vector<std::string>{"MILL", "DILL", "LILT", "VIVI", "MIMI", "CIVC", "XVIV", "LIMB"}));
}

// The printed puzzle's words and DORK: a puzzle with one solution, but only three beginnings that
// take two letters, and no other puzzle of ten beginnings in them.
TEST(GeneratorTest, RefusesWhenTheWordsAllowNoPuzzleHardEnough) {
  std::set<std::string> Words = UniqueSolutionWords();
  Words.insert("DORK");
  const TWordCheck Check = CheckAgainst(Words);
  EXPECT_THROW(GeneratePuzzle({Words.begin(), Words.end()}, Check, 1, "T"), EGenerateError);
}

TEST(GeneratorTest, RefusesAtOnceWhenTheWordsHaveTooFewBeginnings) {
  const std::set<std::string> Words = UniqueSolutionWords();  // nine beginnings
  try {
    GeneratePuzzle({Words.begin(), Words.end()}, CheckAgainst(Words), 1, "T");
    ADD_FAILURE() << "made a puzzle";
  } catch (const EGenerateError& Error) {
    EXPECT_STREQ(Error.what(),
                 "the common words that the list holds have only 9 beginnings and 9 last "
                 "letters; a puzzle needs ten of each");
  }
  EXPECT_THROW(GeneratePuzzle({}, CheckAgainst(Words), 1, "T"), EGenerateError);
}

// The program's own lists, as the game's --today uses them.
class GeneratedPuzzleTest : public testing::Test {
 protected:
  static void SetUpTestSuite() {
    if (!std::filesystem::exists(ZARNEL_FULL_DIC) || !std::filesystem::exists(DefaultCommonList()))
      return;
    Platform::TScopedScriptedUi Ui;  // the loader's busy cursor
    Dic = new UDict::TDic(false);
    Dic->LoadDic(ZARNEL_FULL_DIC);
    const std::string List = Platform::ReadWholeFile(DefaultCommonList(), {});
    Common = new std::vector<std::string>(CommonWordsOfList(List));
    Platform::SplitPlainTextLines(List, [](std::string_view Line) { ListLines.emplace(Line); });
  }

  void SetUp() override {
    if (Dic == nullptr) GTEST_SKIP() << "Full.Dic or the common list is missing";
  }

  TGeneratedPuzzle Make(std::uint64_t Seed) {
    return GeneratePuzzle(*Common, WordCheckOf(*Dic), Seed, "Puzzle");
  }

  // Every guarantee, judged here without the generator's own helpers.
  void ExpectSound(const TGeneratedPuzzle& Made) {
    const TPuzzle& Puzzle = Made.Puzzle;
    const auto Solutions = SolvePuzzle(Puzzle, WordCheckOf(*Dic));
    ASSERT_EQ(Solutions.size(), 1u) << Puzzle.Letters;
    EXPECT_EQ(Solutions.front(), Made.Solution);
    for (const std::string& Word : Made.Solution) {
      std::string Small = Word;
      for (char& C : Small) C = static_cast<char>(C - 'A' + 'a');
      EXPECT_TRUE(ListLines.contains(Small)) << Word << " is not a line of the common list";
    }
    EXPECT_TRUE(std::is_sorted(Puzzle.Letters.begin(), Puzzle.Letters.end()));
    EXPECT_EQ(std::set<char>(Puzzle.Letters.begin(), Puzzle.Letters.end()).size(), 10u);
    EXPECT_TRUE(std::is_sorted(Puzzle.Beginnings.begin(), Puzzle.Beginnings.end()));
    EXPECT_EQ(std::set<std::string>(Puzzle.Beginnings.begin(), Puzzle.Beginnings.end()).size(),
              10u);
    int Ambiguous = 0, Accepted = 0;
    for (const std::string& Beginning : Puzzle.Beginnings) {
      int Taken = 0;
      for (const char Letter : Puzzle.Letters) {
        const std::string Word = Beginning + Letter;
        Taken += Dic->IsValidWord(Word) || Word == "DORK";
      }
      Ambiguous += Taken >= 2;
      Accepted += Taken;
    }
    EXPECT_GE(Ambiguous, 6) << Puzzle.Letters;
    EXPECT_EQ(Made.Difficulty, Accepted - 10);
  }

  static inline UDict::TDic* Dic = nullptr;
  static inline std::vector<std::string>* Common = nullptr;
  static inline std::set<std::string> ListLines;
};

int SeedCount() {
  const char* Count = std::getenv("ZARNEL_GENERATE_SEEDS");
  return Count ? std::atoi(Count) : 20;
}

TEST_F(GeneratedPuzzleTest, ConsecutiveSeedsGiveSoundPuzzles) {
  for (int Seed = 0; Seed < SeedCount(); ++Seed) {
    SCOPED_TRACE("seed " + std::to_string(Seed));
    ExpectSound(Make(static_cast<std::uint64_t>(Seed)));
  }
}

TEST_F(GeneratedPuzzleTest, DatesGiveSoundPuzzles) {
  for (const char* Text : {"2026-12-23", "2024-02-29", "2000-01-01", "0001-01-01", "9999-12-31"}) {
    SCOPED_TRACE(Text);
    ExpectSound(Make(DateSeed(*ParseDate(Text))));
  }
}

TEST_F(GeneratedPuzzleTest, SameSeedSamePuzzleWhateverTheListOrder) {
  const TGeneratedPuzzle First = Make(11);
  std::vector<std::string> Reversed(Common->rbegin(), Common->rend());
  const TGeneratedPuzzle Again = GeneratePuzzle(Reversed, WordCheckOf(*Dic), 11, "Puzzle");
  EXPECT_EQ(First.Puzzle, Again.Puzzle);
  EXPECT_EQ(First.Solution, Again.Solution);
  EXPECT_NE(Make(12).Puzzle, First.Puzzle);
}

}  // namespace
}  // namespace U_Zarnel::Testing
