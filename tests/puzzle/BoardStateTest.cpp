// The state a move hands to the front ends: the lines with their states and markers, the letters,
// the selection, solved or not, and the move's message or beep.
#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "BoardSetup.h"
#include "CaseTable.h"
#include "TestWords.h"
#include "zarnel/puzzle/BoardState.h"

namespace U_Zarnel::Testing {
namespace {

// A click on word line Index ('S') or on letter cell Index ('P').
struct TMove {
  // The test takes any value other than 'S' as a letter click.
  char Kind;
  int32_t Index;
};

// The cases are filled by position, so the field order here is the order of the values in
// StateCases. An empty Start leaves the start board unedited, and empty Moves checks the state
// before any click.
struct TStateCase {
  const char* Name;
  TBoardEdits Start;
  std::vector<TMove> Moves;
  // Each word line as "WORD", then "<" when marked, "?" when short, "+" when complete.
  std::vector<std::string> Lines;
  std::string Letters;  // the ten cells, "." for a used letter
  // May be 10, the empty line below the words, which has no entry in Lines.
  int32_t Selected;
  bool Solved;
  std::string Message;  // of the last move
  bool Refused;         // by the last move
};

// The kind is put before the marker, so "DOR_<" is an open marked line and "DORK+" a complete
// unmarked one. A word line missing from the board has an empty word and is drawn as "?" alone.
std::vector<std::string> Drawn(const TBoardState& State) {
  std::vector<std::string> Lines;
  for (const TWordLine& Line : State.Lines) {
    const char* const Kind = Line.State == TLineState::Short      ? "?"
                             : Line.State == TLineState::Complete ? "+"
                                                                  : "";
    Lines.push_back(Line.Word + Kind + (Line.Marked ? "<" : ""));
  }
  return Lines;
}

// The dot for an empty cell keeps every letter at its cell's position: ".......M.." says that M is
// back in cell 7 and the other nine are used.
std::string DrawnLetters(const TBoardState& State) {
  std::string Letters;
  for (const std::string& Letter : State.Letters) Letters += Letter.empty() ? "." : Letter;
  return Letters;
}

class BoardStateTest : public testing::TestWithParam<TStateCase> {};

TEST_P(BoardStateTest, LastMoveHandsOverTheBoard) {
  const TStateCase& Case = GetParam();
  TMemoryBoard Board = MakeBoard(Case.Start);
  int32_t SelectedLine = 0;
  const TWordCheck Store = CheckAgainst(UniqueSolutionWords());
  // Read before any move, so that a case without moves still has a state to compare.
  TBoardState State = BoardStateOf(Board, SelectedLine);
  for (const TMove& Move : Case.Moves) {
    // Selecting needs the puzzle's letters, because a letter taken back goes to the cell of its
    // own place in them; placing needs the word check, which decides on a refusal. Each move
    // overwrites State, so the message and the refusal compared below are the last move's.
    State = Move.Kind == 'S' ? SelectLineMove(Board, SelectedLine, Move.Index, Letters)
                             : PlaceLetterMove(Board, SelectedLine, Move.Index, Store);
  }
  EXPECT_EQ(Drawn(State), Case.Lines);
  EXPECT_EQ(DrawnLetters(State), Case.Letters);
  EXPECT_EQ(State.SelectedLine, Case.Selected);
  EXPECT_EQ(State.Solved, Case.Solved);
  EXPECT_EQ(State.Message, Case.Message);
  EXPECT_EQ(State.Refused, Case.Refused);
  // The state is the board's own: read again, it is the same but for the move's signals.
  const TBoardState Again = BoardStateOf(Board, SelectedLine);
  EXPECT_EQ(Drawn(Again), Case.Lines);
  EXPECT_EQ(Again.Message, "");
  EXPECT_FALSE(Again.Refused);
}

// Ten lines, though the start board has an eleventh, empty one: the state covers the word lines
// alone, and still has ten when the board is cut to nine.
const std::vector<std::string> StartLines = {"AHE_", "BEE_", "CHU_", "DOR_", "GAV_",
                                             "KIT_", "MIN_", "REA_", "SIG_", "TEA_"};

// Works on its own copy, so the shared lists stay as they are. The index is checked by at(), which
// throws for a line outside the list instead of writing past its end.
std::vector<std::string> With(std::vector<std::string> Lines,
                              const std::map<std::size_t, std::string>& Changed) {
  for (const auto& [Index, Text] : Changed) Lines.at(Index) = Text;
  return Lines;
}

const std::vector<TMove> Solving = {{'P', 7}, {'S', 1}, {'P', 2}, {'S', 2}, {'P', 3},
                                    {'S', 3}, {'P', 5}, {'S', 4}, {'P', 1}, {'S', 5},
                                    {'P', 4}, {'S', 6}, {'P', 9}, {'S', 7}, {'P', 0},
                                    {'S', 8}, {'P', 8}, {'S', 9}, {'P', 6}};
const std::vector<std::string> Solved = {"AHEM+", "BEEF+", "CHUG+", "DORK+", "GAVE+",
                                         "KITH+", "MINX+", "READ+", "SIGN+", "TEAL+"};

std::vector<TMove> Then(std::vector<TMove> Moves, const std::vector<TMove>& More) {
  Moves.insert(Moves.end(), More.begin(), More.end());
  return Moves;
}

// Must stay below StartLines, Solving and Solved: they are built at run time in the order they are
// defined, and a table above them would copy lists not yet made. In the refused case cell 0 offers
// D, and DORD is no word, so D stays in its cell. GAVQ counts as complete because it has four
// letters, yet Q has no home cell to go back to, so the click leaves the line alone and gives a
// message.
const TStateCase StateCases[] = {
    {"StartShowsNoMarkerYetLineZeroIsSelected",
     {},
     {},
     StartLines,
     "DEFGHKLMNX",
     0,
     false,
     "",
     false},
    {"SelectedOpenLineIsMarked",
     {},
     {{'S', 3}},
     With(StartLines, {{3, "DOR_<"}}),
     "DEFGHKLMNX",
     3,
     false,
     "",
     false},
    {"AcceptedLetterCompletesTheLineAndEmptiesItsCell",
     {},
     {{'S', 3}, {'P', 5}},
     With(StartLines, {{3, "DORK+"}}),
     "DEFGH.LMNX",
     3,
     false,
     "",
     false},
    {"RefusedLetterBeepsAndKeepsTheMarker",
     {},
     {{'S', 3}, {'P', 0}},
     With(StartLines, {{3, "DOR_<"}}),
     "DEFGHKLMNX",
     3,
     false,
     "",
     true},
    {"TakeBackMarksTheLineAndRefillsTheHomeCell",
     {},
     {{'S', 3}, {'P', 5}, {'S', 3}},
     With(StartLines, {{3, "DOR_<"}}),
     "DEFGHKLMNX",
     3,
     false,
     "",
     false},
    // Out of range: selection moves, the old marker stays; the next line's marker joins it.
    {"LineOutsideTheWordsLeavesTheMarkerBehind",
     {},
     {{'S', 3}, {'S', 10}, {'S', 5}},
     With(StartLines, {{3, "DOR_<"}, {5, "KIT_<"}}),
     "DEFGHKLMNX",
     5,
     false,
     "",
     false},
    {"TypedShortLineIsShortAndUnmarked",
     {.Lines = {{2, "CH"}}},
     {{'S', 2}},
     With(StartLines, {{2, "CH?"}}),
     "DEFGHKLMNX",
     2,
     false,
     "",
     false},
    {"MissingWordLineIsShort",
     {.LineCount = 9},
     {{'S', 3}},
     With(StartLines, {{3, "DOR_<"}, {9, "?"}}),
     "DEFGHKLMNX",
     3,
     false,
     "",
     false},
    {"TypedTextBehindAWordIsNoMarker",
     {.Lines = {{4, "GAV_ typed"}}},
     {},
     StartLines,
     "DEFGHKLMNX",
     0,
     false,
     "",
     false},
    {"FourthLetterOutsideThePuzzleSaysSo",
     {.Lines = {{4, "GAVQ"}}},
     {{'S', 4}},
     With(StartLines, {{4, "GAVQ+"}}),
     "DEFGHKLMNX",
     4,
     false,
     "Program error: invalid 4th letter Q in word list s",
     false},
    {"LastLetterSolvesAndCongratulates",
     {},
     Solving,
     Solved,
     "..........",
     9,
     true,
     "You did it!\rCongratulations!!",
     false},
    {"SolvedBoardStaysSolvedWithoutASecondMessage",
     {},
     Then(Solving, {{'S', 10}}),
     Solved,
     "..........",
     10,
     true,
     "",
     false},
    {"TakingALetterBackUnsolves",
     {},
     Then(Solving, {{'S', 0}}),
     With(Solved, {{0, "AHE_<"}}),
     ".......M..",
     0,
     false,
     "",
     false},
};

// TCaseName turns each case's Name into the test's name, so googletest needs the names to be
// unique and made of letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Moves, BoardStateTest, testing::ValuesIn(StateCases), TCaseName{});

}  // namespace
}  // namespace U_Zarnel::Testing
