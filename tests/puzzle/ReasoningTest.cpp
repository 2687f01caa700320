// The rounds of reasoning a puzzle needs, on fits drawn by hand: a line of the picture is a
// beginning, a column a letter, "x" a word that fits.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "CaseTable.h"
#include "zarnel/puzzle/Reasoning.h"
#include "zarnel/puzzle/Solver.h"

namespace U_Zarnel::Testing {
namespace {

// Ten lines of ten characters; the diagonal is the solution unless the picture says otherwise.
TFits Drawn(const std::vector<std::string>& Picture) {
  TFits Fits{};
  for (std::size_t Line = 0; Line < Fits.size(); ++Line) {
    for (std::size_t Letter = 0; Letter < Fits.size(); ++Letter)
      Fits[Line][Letter] = Picture.at(Line).at(Letter) == 'x';
  }
  return Fits;
}

struct TReasoningCase {
  const char* Name;
  std::vector<std::string> Picture;
  std::optional<int> Rounds;
  std::vector<int> Placed;  // the beginnings each round places; empty when reasoning cannot finish
  int DeadEnds;
  int Ambiguous;
  std::size_t Solutions;
};

class ReasoningTest : public testing::TestWithParam<TReasoningCase> {};

TEST_P(ReasoningTest, CountsRoundsDeadEndsAndSolutions) {
  const TFits Fits = Drawn(GetParam().Picture);
  EXPECT_EQ(ReasoningRounds(Fits), GetParam().Rounds);
  const auto Steps = ReasoningSteps(Fits);
  EXPECT_EQ(Steps.value_or(std::vector<int>{}), GetParam().Placed);
  EXPECT_EQ(Steps.has_value(), GetParam().Rounds.has_value());
  EXPECT_EQ(DeadEnds(Fits), GetParam().DeadEnds);
  EXPECT_EQ(AmbiguousBeginnings(Fits), GetParam().Ambiguous);
  EXPECT_EQ(CountSolutions(Fits), GetParam().Solutions);
}

INSTANTIATE_TEST_SUITE_P(
    Fits, ReasoningTest,
    testing::Values(
        // Every beginning takes its own letter only: all forced at once.
        TReasoningCase{"OneRoundWhenAllIsForced",
                       {"x.........", ".x........", "..x.......", "...x......", "....x.....",
                        ".....x....", "......x...", ".......x..", "........x.", ".........x"},
                       1,
                       {10},
                       0,
                       0,
                       1},
        // Each placed letter frees the next beginning, from both ends of the chain at once.
        TReasoningCase{"ChainOfForcedLetters",
                       {"xx........", ".xx.......", "..xx......", "...xx.....", "....xx....",
                        ".....xx...", "......xx..", ".......xx.", "........xx", ".........x"},
                       5,
                       {2, 2, 2, 2, 2},
                       9,
                       9,
                       1},
        // Seven beginnings of one letter, and a knot of three whose own letters come out only
        // once two are placed: the second round places a single beginning, the one a hard
        // puzzle's player must find.
        TReasoningCase{"ASingleBeginningInTheSecondRound",
                       {"x.........", ".x........", "..x.......", "...x......", "....x.....",
                        ".....x....", "......x...", ".......xx.", "........x.", ".......xxx"},
                       2,
                       {9, 1},
                       3,
                       2,
                       1},
        // The same knot to a player who does not know the word of line 9 and letter 7: the
        // dead end they never try costs them nothing, and all is forced at once.
        TReasoningCase{"AnUnknownDeadEndIsNoRound",
                       {"x.........", ".x........", "..x.......", "...x......", "....x.....",
                        ".....x....", "......x...", ".......xx.", "........x.", "........xx"},
                       1,
                       {10},
                       2,
                       2,
                       1},
        // Two beginnings that take the same two letters: two solutions, no reasoning finishes.
        TReasoningCase{"TwoWaysNeedAGuess",
                       {"xx........", "xx........", "..x.......", "...x......", "....x.....",
                        ".....x....", "......x...", ".......x..", "........x.", ".........x"},
                       std::nullopt,
                       {},
                       2,
                       2,
                       2},
        // A letter that fits no beginning: no solution.
        TReasoningCase{"NoSolution",
                       {"xx........", "x.........", "..x.......", "...x......", "....x.....",
                        ".....x....", "......x...", ".......x..", "........x.", "........x."},
                       std::nullopt,
                       {},
                       1,
                       1,
                       0}),
    TCaseName());

}  // namespace
}  // namespace U_Zarnel::Testing
