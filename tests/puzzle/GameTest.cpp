#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "RecordingFeedback.h"
#include "TestWords.h"
#include "zarnel/puzzle/MemoryBoard.h"
#include "zarnel/puzzle/Puzzle.h"
#include "zarnel/puzzle/Rules.h"
#include "zarnel/puzzle/Solver.h"

namespace U_Zarnel::Testing {
namespace {

// A player at the window: clicks lines and letters, the board and SelectedLine held here as the
// window holds them.
class GameTest : public testing::Test {
 protected:
  void Click(int32_t Line) { SelectWordLine(Board, SelectedLine, Line, Feedback, Letters); }

  void Choose(char Letter) {
    const auto Row = static_cast<int32_t>(Letters.find(Letter));
    PlaceLetter(Board, SelectedLine, Row, Store, Feedback);
  }

  std::vector<std::string> WordLines() const {
    return {Board.Lines().begin(), Board.Lines().begin() + WordLineCount};
  }

  TMemoryBoard Board;
  int32_t SelectedLine = 0;
  TRecordingFeedback Feedback;
  const TWordCheck Store = CheckAgainst(UniqueSolutionWords());
  const std::string Congratulations = "You did it!\rCongratulations!!";
};

TEST_F(GameTest, StartsLikeTheWindow) {
  const std::vector<std::string> Start = {"AHE_", "BEE_", "CHU_", "DOR_", "GAV_", "KIT_",
                                          "MIN_", "REA_", "SIG_", "TEA_", ""};
  EXPECT_EQ(Board.Lines(), Start);
  for (int32_t Row = 0; Row < WordLineCount; ++Row) {
    EXPECT_EQ(Board.ReadCell(Row), std::string(1, Letters[static_cast<std::size_t>(Row)]));
  }
}

TEST_F(GameTest, WholeGameWithMistakesAndTakeBacks) {
  Choose('M');  // nothing selected yet: line 0 takes it
  EXPECT_EQ(Board.ReadLine(0), "AHEM");

  Click(1);
  Choose('N');  // BEEN is a word, but leads nowhere
  EXPECT_EQ(Board.ReadLine(1), "BEEN");
  Choose('F');  // the selected word is complete: ignored
  EXPECT_EQ(Feedback.Beeps, 0);

  Click(1);  // take N back
  EXPECT_EQ(Board.ReadLine(1), "BEE_<==");
  EXPECT_EQ(Board.ReadCell(8), "N");
  Choose('D');  // BEED is not a word
  EXPECT_EQ(Feedback.Beeps, 1);
  EXPECT_EQ(Board.ReadLine(1), "BEE_<==");
  EXPECT_EQ(Board.ReadCell(0), "D");
  Choose('F');
  Choose('M');  // blank cell: ignored without a beep

  for (const auto& [Line, Letter] : std::vector<std::pair<int32_t, char>>{
           {2, 'G'}, {3, 'K'}, {4, 'E'}, {5, 'H'}, {6, 'X'}, {7, 'D'}, {8, 'N'}}) {
    Click(Line);
    Choose(Letter);
  }
  EXPECT_TRUE(Feedback.Messages.empty());

  Click(9);
  Choose('X');  // blank
  Choose('L');
  const std::vector<std::string> Solved = {"AHEM", "BEEF", "CHUG", "DORK", "GAVE",
                                           "KITH", "MINX", "READ", "SIGN", "TEAL"};
  EXPECT_EQ(WordLines(), Solved);
  EXPECT_EQ(Feedback.Messages, std::vector<std::string>{Congratulations});
  EXPECT_EQ(Feedback.Beeps, 1);
  for (const std::string& Cell : Board.Cells()) EXPECT_EQ(Cell, " ");

  Choose('L');  // the finished board takes no more letters
  EXPECT_EQ(Feedback.Messages.size(), 1u);

  Click(10);  // the empty line below the words
  Click(3);   // take K back out of DORK
  EXPECT_EQ(Board.ReadLine(3), "DOR_<==");
  EXPECT_EQ(Board.ReadCell(5), "K");
  EXPECT_FALSE(AllWordsComplete(Board));
  Choose('K');
  EXPECT_EQ(WordLines(), Solved);
  EXPECT_EQ(Feedback.Messages, std::vector<std::string>(2, Congratulations));
  EXPECT_EQ(Feedback.Beeps, 1);
}

// Another puzzle on the same rules: its letters fill the cells and are their letters' home cells.
TEST(OtherPuzzleGameTest, LettersGoBackToTheirOwnCellsAndTheLastOneCongratulates) {
  const TPuzzle Puzzle = OtherPuzzle();
  const TSolution& Solution = OtherPuzzleSolution;
  const TWordCheck Store = CheckAgainst(OtherPuzzleWords());
  TMemoryBoard Board(Puzzle);
  EXPECT_EQ(Board.Lines()[4], "EAR_");
  EXPECT_EQ(Board.Cells()[3], "K");
  TRecordingFeedback Feedback;
  int32_t SelectedLine = 0;
  for (int32_t Line = 0; Line < WordLineCount; ++Line) {
    SelectWordLine(Board, SelectedLine, Line, Feedback, Puzzle.Letters);
    const auto Row = static_cast<int32_t>(Puzzle.Letters.find(Solution[Line][3]));
    PlaceLetter(Board, SelectedLine, Row, Store, Feedback);
  }
  EXPECT_EQ(Feedback.Messages, std::vector<std::string>{"You did it!\rCongratulations!!"});
  SelectWordLine(Board, SelectedLine, 1, Feedback, Puzzle.Letters);
  EXPECT_EQ(Board.Lines()[1], "BAN_<==");
  EXPECT_EQ(Board.Cells()[3], "K");
  SelectWordLine(Board, SelectedLine, 9, Feedback, Puzzle.Letters);
  EXPECT_EQ(Board.Cells()[9], "Z");
  EXPECT_EQ(Feedback.Beeps, 0);
  // M is a letter of the printed puzzle, not of this one.
  Board.WriteLine(0, "AREM");
  SelectWordLine(Board, SelectedLine, 0, Feedback, Puzzle.Letters);
  EXPECT_EQ(Feedback.Messages.back(), "Program error: invalid 4th letter M in word list s");
  EXPECT_EQ(Board.Lines()[0], "AREM");
}

}  // namespace
}  // namespace U_Zarnel::Testing
