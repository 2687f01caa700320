/*
 * Runs the solver over small word sets and compares the whole list of solutions, so a missing,
 * extra or misplaced one fails. The word check is a function the solver is handed, which lets each
 * test add or remove single words to get none, one or two solutions.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "TestWords.h"
#include "zarnel/puzzle/Solver.h"

namespace U_Zarnel::Testing {
namespace {

// One word for each beginning, in the order of the beginnings; the tests below rely on READ being
// at 7 and TEAL at 9.
const TSolution TestListSolution = {"AHEM", "BEEF", "CHUG", "DORK", "GAVE",
                                    "KITH", "MINX", "READ", "SIGN", "TEAL"};

TEST(SolverTest, FindsTheOneSolution) {
  EXPECT_EQ(SolvePuzzle(CheckAgainst(UniqueSolutionWords())),
            std::vector<TSolution>{TestListSolution});
}

TEST(SolverTest, NoSolutionWhenOneBeginningHasNoWord) {
  std::set<std::string> Words = UniqueSolutionWords();
  Words.erase("SIGN");
  EXPECT_TRUE(SolvePuzzle(CheckAgainst(Words)).empty());
}

TEST(SolverTest, NoSolutionWhenTwoBeginningsNeedTheSameLetter) {
  std::set<std::string> Words = UniqueSolutionWords();
  Words.erase("TEAL");
  Words.insert("TEAD");  // TEA_ can take only D or M now, READ and AHEM's only letters
  EXPECT_TRUE(SolvePuzzle(CheckAgainst(Words)).empty());
}

TEST(SolverTest, TwoSolutionsComeSorted) {
  std::set<std::string> Words = UniqueSolutionWords();
  Words.insert({"REAL", "TEAD"});  // D and L can swap between REA_ and TEA_
  TSolution Swapped = TestListSolution;
  Swapped[7] = "REAL";
  Swapped[9] = "TEAD";
  // Vectors compare in order: READ sorts before REAL, so the unswapped solution must come first.
  EXPECT_EQ(SolvePuzzle(CheckAgainst(Words)), (std::vector<TSolution>{TestListSolution, Swapped}));
}

TEST(SolverTest, EmptyStoreHasNoSolution) {
  EXPECT_TRUE(SolvePuzzle([](const std::string&) { return false; }).empty());
}

TEST(SolverTest, SolvesAPuzzleOfItsOwnBeginningsAndLetters) {
  EXPECT_EQ(SolvePuzzle(OtherPuzzle(), CheckAgainst(OtherPuzzleWords())),
            std::vector<TSolution>{OtherPuzzleSolution});
}

TEST(SolverTest, StopsAtTheSolutionsAsked) {
  std::set<std::string> Words = UniqueSolutionWords();
  Words.insert({"REAL", "TEAD"});
  // Two solutions exist with these words; a limit of 1 gives the first, and 0 gives none.
  EXPECT_EQ(SolvePuzzle(PrintedPuzzle(), CheckAgainst(Words), 1),
            std::vector<TSolution>{TestListSolution});
  EXPECT_TRUE(SolvePuzzle(PrintedPuzzle(), CheckAgainst(Words), 0).empty());
}

}  // namespace
}  // namespace U_Zarnel::Testing
