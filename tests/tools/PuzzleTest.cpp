// puzzle: every solution that a word list allows, then their count.
#include <filesystem>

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

}  // namespace
}  // namespace ToolTests
