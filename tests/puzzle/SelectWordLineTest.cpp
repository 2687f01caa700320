/*
 * Clicks on a line of the word list, each case starting from a freshly made board. A click takes
 * the "<==" marker off the line selected before, then opens the clicked line or, if its word is
 * complete, takes the fourth letter back to its cell. SelectWordLine is given the board, the
 * selected index, the feedback and the letters, and the test checks the first three afterwards.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "BoardSetup.h"
#include "CaseTable.h"
#include "RecordingFeedback.h"
#include "zarnel/puzzle/InitialBoard.h"
#include "zarnel/puzzle/Rules.h"

namespace U_Zarnel::Testing {
namespace {

// Start and Changes are both edits: the first sets the board up, the second lists what the click
// must alter in it. Empty Changes mean the board stays as Start made it.
struct TSelectCase {
  const char* Name;
  TBoardEdits Start;
  int32_t Previous;  // SelectedLine before the click
  int32_t Line;      // the clicked line
  TBoardEdits Changes;
  std::vector<std::string> Messages;
};

class SelectWordLineTest : public testing::TestWithParam<TSelectCase> {};

TEST_P(SelectWordLineTest, ChangesBoardAndSelection) {
  const TSelectCase& Case = GetParam();
  TMemoryBoard Board = MakeBoard(Case.Start);
  // The call updates this variable, so it holds the previous line before and the clicked line
  // after.
  int32_t SelectedLine = Case.Previous;
  TRecordingFeedback Feedback;

  SelectWordLine(Board, SelectedLine, Case.Line, Feedback, Letters);

  ExpectBoardChanged(Board, Case.Start, Case.Changes);
  // This holds for indexes without a word too: after a click on 10 or -1 the selection is that
  // number, although the board is unchanged.
  EXPECT_EQ(SelectedLine, Case.Line);
  EXPECT_EQ(Feedback.Messages, Case.Messages);
  // No case beeps, not even those that end in a program error message.
  EXPECT_EQ(Feedback.Beeps, 0);
}

const TSelectCase SelectCases[] = {
    {"OpenLineGetsMarker", {}, 0, 3, {.Lines = {{3, "DOR_<=="}}}, {}},
    {"SelectingSameLineAgainKeepsIt", {.Lines = {{3, "DOR_<=="}}}, 3, 3, {}, {}},
    {"OtherLineLosesMarker",
     {.Lines = {{3, "DOR_<=="}}},
     3,
     5,
     {.Lines = {{3, "DOR_"}, {5, "KIT_<=="}}},
     {}},
    {"TypedTextBehindOpenWordIsDropped",
     {.Lines = {{3, "DOR_ typed"}}},
     0,
     3,
     {.Lines = {{3, "DOR_<=="}}},
     {}},
    {"CompleteWordGivesLetterBackToHomeCell",
     {.Lines = {{3, "DORK"}, {5, "KIT_<=="}}, .Cells = {{5, " "}}},
     5,
     3,
     {.Lines = {{3, "DOR_<=="}, {5, "KIT_"}}, .Cells = {{5, "K"}}},
     {}},
    {"TakeBackDropsTypedText",
     {.Lines = {{9, "TEAL typed"}}, .Cells = {{6, " "}}},
     0,
     9,
     {.Lines = {{9, "TEA_<=="}}, .Cells = {{6, "L"}}},
     {}},
    {"EmptyLineBelowWordsSelectsNothing", {.Lines = {{3, "DOR_<=="}}}, 3, 10, {}, {}},
    {"NegativeIndexSelectsNothing", {.Lines = {{3, "DOR_<=="}}}, 3, -1, {}, {}},
    {"AfterOutOfRangeOldMarkerStays",
     {.Lines = {{3, "DOR_<=="}}},
     10,
     5,
     {.Lines = {{5, "KIT_<=="}}},
     {}},
    {"TypedLineBelowWordsIsCutBackWhenLeft",
     {.Lines = {{11, "FOO_<=="}}},
     11,
     0,
     {.Lines = {{0, "AHE_<=="}, {11, "FOO_"}}},
     {}},
    {"SmallFourthLetterIsProgramError",
     {.Lines = {{3, "DORk"}, {5, "KIT_<=="}}},
     5,
     3,
     {.Lines = {{5, "KIT_"}}},
     {"Program error: invalid 4th letter k in word list s"}},
    {"FourthLetterOutsideLettersIsProgramError",
     {.Lines = {{0, "AHEA"}}},
     0,
     0,
     {},
     {"Program error: invalid 4th letter A in word list s"}},
    // Lines the player has shortened: selected, but neither opened nor taken back.
    {"ShortLineIsSelectedButUnchanged",
     {.Lines = {{3, "DO"}, {5, "KIT_<=="}}},
     5,
     3,
     {.Lines = {{5, "KIT_"}}},
     {}},
    {"ThreeLetterLineIsNotOpen", {.Lines = {{3, "DOR"}}}, 0, 3, {}, {}},
    {"EmptyWordLineIsNotOpen", {.Lines = {{3, ""}}}, 0, 3, {}, {}},
    {"ShortPreviousLineIsLeftAlone", {.Lines = {{3, "DO"}}}, 3, 5, {.Lines = {{5, "KIT_<=="}}}, {}},
    {"MissingWordLineOfShortList",
     {.Lines = {{3, "DOR_<=="}}, .LineCount = 5},
     3,
     7,
     {.Lines = {{3, "DOR_"}}},
     {}},
    {"MissingPreviousLineOfShortList", {.LineCount = 5}, 7, 2, {.Lines = {{2, "CHU_<=="}}}, {}},
};

INSTANTIATE_TEST_SUITE_P(Cases, SelectWordLineTest, testing::ValuesIn(SelectCases), TCaseName());

}  // namespace
}  // namespace U_Zarnel::Testing
