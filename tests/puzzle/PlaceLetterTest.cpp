/*
 * Checks what placing one letter does to the board, the beeps and the messages, and when a board
 * counts as solved. Each table case builds a memory board from edits to a start board, makes one
 * placement with a recording feedback and compares the outcome with the expected changes. Two
 * further tests replace the word check with a lambda, to see what the store is asked and when it
 * is left alone. The tables are built during static initialisation, so the constants they use must
 * stand above them.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "BoardSetup.h"
#include "CaseTable.h"
#include "RecordingFeedback.h"
#include "TestWords.h"
#include "zarnel/puzzle/Rules.h"

namespace U_Zarnel::Testing {
namespace {

const std::string Congratulations = "You did it!\rCongratulations!!";

// Every word of the test list in place except TEA_, which is selected.
const TBoardEdits OneLetterLeft = {
    .Lines = {{0, "AHEM"},
              {1, "BEEF"},
              {2, "CHUG"},
              {3, "DORK"},
              {4, "GAVE"},
              {5, "KITH"},
              {6, "MINX"},
              {7, "READ"},
              {8, "SIGN"},
              {9, "TEA_<=="}},
    .Cells = {
        {0, " "}, {1, " "}, {2, " "}, {3, " "}, {4, " "}, {5, " "}, {7, " "}, {8, " "}, {9, " "}}};

// Changes is laid over Start to give the expected board, so empty Changes mean that the placement
// must alter nothing. Beeps then tells the two reasons apart: 0 for an ignored placement, 1 for a
// refused word.
struct TPlaceCase {
  const char* Name;
  TBoardEdits Start;
  int32_t SelectedLine;
  int32_t Row;
  TBoardEdits Changes;
  int Beeps;
  std::vector<std::string> Messages;
};

class PlaceLetterTest : public testing::TestWithParam<TPlaceCase> {};

TEST_P(PlaceLetterTest, ChangesBoardAndSignals) {
  const TPlaceCase& Case = GetParam();
  TMemoryBoard Board = MakeBoard(Case.Start);
  TRecordingFeedback Feedback;

  PlaceLetter(Board, Case.SelectedLine, Case.Row, CheckAgainst(UniqueSolutionWords()), Feedback);

  ExpectBoardChanged(Board, Case.Start, Case.Changes);
  EXPECT_EQ(Feedback.Beeps, Case.Beeps);
  EXPECT_EQ(Feedback.Messages, Case.Messages);
}

const TPlaceCase PlaceCases[] = {
    {"BeforeAnySelectionLetterGoesToLineZero",
     {},
     0,
     7,
     {.Lines = {{0, "AHEM"}}, .Cells = {{7, " "}}},
     0,
     {}},
    {"AcceptedWordLosesMarker",
     {.Lines = {{5, "KIT_<== typed"}}},
     5,
     1,
     {.Lines = {{5, "KITE"}}, .Cells = {{1, " "}}},
     0,
     {}},
    {"DorkIsAcceptedWithoutTheStore",
     {.Lines = {{3, "DOR_<=="}}},
     3,
     5,
     {.Lines = {{3, "DORK"}}, .Cells = {{5, " "}}},
     0,
     {}},
    {"DorkExceptionIsCaseSensitive", {.Lines = {{3, "dor_<=="}}}, 3, 5, {}, 1, {}},
    {"WordNotInStoreBeeps", {.Lines = {{3, "DOR_<=="}}}, 3, 0, {}, 1, {}},
    {"BlankCellIsIgnored", {.Lines = {{3, "DOR_<=="}}, .Cells = {{5, " "}}}, 3, 5, {}, 0, {}},
    {"EmptyCellIsIgnored", {.Lines = {{3, "DOR_<=="}}, .Cells = {{5, ""}}}, 3, 5, {}, 0, {}},
    {"CompleteSelectedWordIgnoresLetters",
     {.Lines = {{3, "DORK"}}, .Cells = {{5, " "}}},
     3,
     0,
     {},
     0,
     {}},
    {"NoSelectionAfterEmptyLineIgnoresLetters", {.Lines = {{3, "DOR_<=="}}}, 10, 5, {}, 0, {}},
    {"NegativeSelectionIgnoresLetters", {}, -1, 5, {}, 0, {}},
    {"RowOutsideCellsIsIgnored", {.Lines = {{3, "DOR_<=="}}}, 3, 10, {}, 0, {}},
    {"ShortSelectedLineIgnoresLetters", {.Lines = {{3, "DO"}}}, 3, 5, {}, 0, {}},
    {"MissingSelectedLineIgnoresLetters", {.LineCount = 2}, 3, 5, {}, 0, {}},
    {"LastWordShowsCongratulations",
     OneLetterLeft,
     9,
     6,
     {.Lines = {{9, "TEAL"}}, .Cells = {{6, " "}}},
     0,
     {Congratulations}},
    {"RejectedLastLetterOnlyBeeps",
     Merge(OneLetterLeft, {.Lines = {{9, "SEA_<=="}}}),
     9,
     6,
     {},
     1,
     {}},
};

INSTANTIATE_TEST_SUITE_P(Cases, PlaceLetterTest, testing::ValuesIn(PlaceCases), TCaseName());

TEST(PlaceLetterStoreTest, StoreIsAskedWithCapitalsBeforeTheDorkException) {
  TMemoryBoard Board = MakeBoard({.Lines = {{3, "DOR_<=="}}});
  TRecordingFeedback Feedback;
  std::vector<std::string> Asked;
  // This store refuses every word, so only the exception can let DORK onto the board; the recorded
  // list shows that the store was asked all the same, once and with the finished word.
  const TWordCheck RecordingStore = [&Asked](const std::string& Word) {
    Asked.push_back(Word);
    return false;
  };

  PlaceLetter(Board, 3, 5, RecordingStore, Feedback);

  EXPECT_EQ(Asked, std::vector<std::string>{"DORK"});
  EXPECT_EQ(Board.ReadLine(3), "DORK");
}

TEST(PlaceLetterStoreTest, IgnoredPlacementsDoNotAskTheStore) {
  TMemoryBoard Board = MakeBoard({.Lines = {{3, "DORK"}}, .Cells = {{5, " "}}});
  TRecordingFeedback Feedback;
  int Asked = 0;
  // This store would accept anything, so the count stays 0 only if each placement is dropped
  // before the word check.
  const TWordCheck CountingStore = [&Asked](const std::string&) {
    ++Asked;
    return true;
  };

  PlaceLetter(Board, 3, 0, CountingStore, Feedback);   // selected word complete
  PlaceLetter(Board, 2, 5, CountingStore, Feedback);   // blank cell
  PlaceLetter(Board, 10, 0, CountingStore, Feedback);  // no word line selected

  EXPECT_EQ(Asked, 0);
}

struct TCompleteCase {
  const char* Name;
  TBoardEdits Board;
  bool Complete;
};

class AllWordsCompleteTest : public testing::TestWithParam<TCompleteCase> {};

TEST_P(AllWordsCompleteTest, LooksAtLinesZeroToNine) {
  EXPECT_EQ(AllWordsComplete(MakeBoard(GetParam().Board)), GetParam().Complete);
}

TBoardEdits Finished() {
  return Merge(OneLetterLeft, {.Lines = {{9, "TEAL"}}});
}

// A word is complete when its line has a fourth character other than the underscore: AHE? passes,
// GAV and an empty line do not. Text from the fifth character on and lines from 10 on have no say,
// while a list of 9 lines fails for want of the tenth.
const TCompleteCase CompleteCases[] = {
    {"StartBoard", {}, false},
    {"AllTenComplete", Finished(), true},
    {"OneOpenWord", OneLetterLeft, false},
    {"TypedTextBehindWordsIsIgnored", Merge(Finished(), {.Lines = {{4, "GAVE<== typed"}}}), true},
    {"OpenLineBelowWordsIsIgnored", Merge(Finished(), {.Lines = {{10, "FOO_"}}}), true},
    {"ListOfExactlyTenLines", Merge(Finished(), {.LineCount = 10}), true},
    {"AnyFourthCharacterButBlankCounts", Merge(Finished(), {.Lines = {{0, "AHE?"}}}), true},
    {"ShortLineIsIncomplete", Merge(Finished(), {.Lines = {{4, "GAV"}}}), false},
    {"EmptyWordLineIsIncomplete", Merge(Finished(), {.Lines = {{9, ""}}}), false},
    {"MissingLineIsIncomplete", Merge(Finished(), {.LineCount = 9}), false},
};

INSTANTIATE_TEST_SUITE_P(Cases, AllWordsCompleteTest, testing::ValuesIn(CompleteCases),
                         TCaseName());

}  // namespace
}  // namespace U_Zarnel::Testing
