// puzzle: every solution that a word list allows, then their count.
#include <filesystem>
#include <string>
#include <vector>

#include "ToolFixture.h"

namespace ToolTests {
namespace {

// The puzzle's intended words; DORK is always allowed, so it is not in the list.
constexpr const char* SolutionWords = "ahem beef chug gave kith minx read sign teal";
constexpr const char* Solution = "AHEM BEEF CHUG DORK GAVE KITH MINX READ SIGN TEAL\n";

TEST_F(ToolTest, PuzzleFindsTheOneSolutionOfItsWords) {
  const TToolRun Run = RunZarnelDic({"puzzle", WriteFile("words.txt", SolutionWords)});
  EXPECT_EQ(Run.Status, 0);
  EXPECT_EQ(Run.Out, std::string(Solution) + "1 solution\n");
}

TEST_F(ToolTest, PuzzleListsEverySolutionThenTheirCount) {
  // REAL and TEAD let L and D change places.
  const std::string Words = std::string(SolutionWords) + " real tead teak";
  const TToolRun Run = RunZarnelDic({"puzzle", WriteFile("words.txt", Words)});
  EXPECT_EQ(Run.Status, 0);
  EXPECT_EQ(Run.Out, std::string(Solution) +
                         "AHEM BEEF CHUG DORK GAVE KITH MINX REAL SIGN TEAD\n2 solutions\n");
}

TEST_F(ToolTest, PuzzleWithoutASolutionAnswersNo) {
  const TToolRun Run = RunZarnelDic({"puzzle", WriteFile("words.txt", "ahem beef chug")});
  EXPECT_EQ(Run.Status, 1);
  EXPECT_EQ(Run.Out, "0 solutions\n");
}

// The word list the build makes from the system's word list.
TEST(ZarnelDicFullDic, HasExactlyOneSolution) {
  if (!std::filesystem::exists(ZARNEL_FULL_DIC))
    GTEST_SKIP() << ZARNEL_FULL_DIC << " was not built (no system word list)";
  const TToolRun Run = RunZarnelDic({"puzzle", ZARNEL_FULL_DIC});
  EXPECT_EQ(Run.Status, 0) << Run.Err;
  EXPECT_TRUE(Run.Out.ends_with("\n1 solution\n")) << Run.Out;
}

// A left-out word list is the installed one, whether the puzzle is left out too or given alone.
class ZarnelDicPuzzleWithInstalledList : public ToolTest {
 protected:
  void SetUp() override {
    if (ReadBytes(ZARNEL_FULL_DIC).empty()) GTEST_SKIP() << "the build made no Full.Dic";
  }
};

TEST_F(ZarnelDicPuzzleWithInstalledList, AnOperandLeftOutIsTheInstalledList) {
  const TToolRun Made = RunZarnelDic({"generate", "--seed", "3", ZARNEL_FULL_DIC});
  ASSERT_EQ(Made.Status, 0) << Made.Err;
  const std::string Generated = WriteFile("seed-3.puzzle", Made.Out);
  const struct {
    std::vector<std::string> Given;
    std::vector<std::string> Meant;
  } Cases[] = {
      {{"puzzle"}, {"puzzle", ZARNEL_FULL_DIC}},
      {{"puzzle", Generated}, {"puzzle", ZARNEL_FULL_DIC, Generated}},
  };
  for (const auto& Case : Cases) {
    const TToolRun Given = RunZarnelDic(Case.Given);
    const TToolRun Meant = RunZarnelDic(Case.Meant);
    EXPECT_EQ(Given.Status, 0) << Given.Err;
    EXPECT_EQ(Given.Out, Meant.Out) << Case.Given.back();
    EXPECT_TRUE(Given.Out.ends_with("\n1 solution\n")) << Given.Out;
  }
  // The generated puzzle is not the printed one, so it was the one solved.
  EXPECT_NE(RunZarnelDic({"puzzle", Generated}).Out, RunZarnelDic({"puzzle"}).Out);
}

TEST_F(ToolTest, ALonePuzzleFileThatBreaksTheRulesIsReportedAsOne) {
  const std::string Broken = WriteFile("broken.puzzle", "[Puzzle]\r\nTitle=Broken\r\n");
  const TToolRun Run = RunZarnelDic({"puzzle", Broken});
  EXPECT_EQ(Run.Status, 2);
  EXPECT_EQ(Run.Out, "");
  EXPECT_NE(Run.Err.find("Puzzle file " + Broken + ", key Words"), std::string::npos) << Run.Err;
}

// A lone operand too large for a puzzle file that begins as one is the puzzle, refused for its
// size as it is when the word list is given first; a word list of that size is still a list.
struct TLargeOperandCase {
  const char* Name;
  std::string Head;  // what stands before the long comment
  std::string Tail;  // and after it
  bool Puzzle;
};

void PrintTo(const TLargeOperandCase& Case, std::ostream* Out) {
  *Out << Case.Name;
}

class LargeLoneOperandTest : public ToolTest,
                             public testing::WithParamInterface<TLargeOperandCase> {};

TEST_P(LargeLoneOperandTest, IsThePuzzleOnlyWhenItBeginsAsOne) {
  const TLargeOperandCase& Case = GetParam();
  const std::string Keys =
      "Title=Long\r\nWords=AHE BEE CHU DOR GAV KIT MIN REA SIG TEA\r\nLetters=ADEFGHLMNX\r\n";
  const std::string Comment = "; " + std::string(2 << 20, 'x') + "\r\n";
  const std::string Operand = WriteFile("long.puzzle", Case.Head + Comment + Case.Tail + Keys);
  const std::string Words = WriteFile("words.txt", SolutionWords);
  const TToolRun Alone = RunZarnelDic({"puzzle", Operand});
  if (Case.Puzzle) {
    const TToolRun Second = RunZarnelDic({"puzzle", Words, Operand});
    EXPECT_EQ(Alone.Status, 2);
    EXPECT_EQ(Alone.Out, "");
    EXPECT_EQ(Alone.Err, "zarnel-dic: Cannot read file " + Operand +
                             ": larger than 1 MiB, the most read from it\n");
    EXPECT_EQ(Second.Err, Alone.Err);
  } else {
    // Read as the word list, whose words solve none of the printed puzzle's lines.
    EXPECT_EQ(Alone.Err, "");
    EXPECT_EQ(Alone.Out, "0 solutions\n");
  }
}

INSTANTIATE_TEST_SUITE_P(
    Operands, LargeLoneOperandTest,
    testing::Values(TLargeOperandCase{"CommentAfterTheHeader", "[Puzzle]\r\n", "", true},
                    TLargeOperandCase{"CommentBeforeTheHeader", "", "[Puzzle]\r\n", true},
                    TLargeOperandCase{"ByteOrderMarkAndBlankLines",
                                      "\xEF\xBB\xBF\r\n  [ puzzle ]\r\n", "", true},
                    TLargeOperandCase{"AWordListWithTheSectionFurtherOn", "some words\r\n",
                                      "[Puzzle]\r\n", false}),
    [](const testing::TestParamInfo<TLargeOperandCase>& Case) { return Case.param.Name; });

}  // namespace
}  // namespace ToolTests
