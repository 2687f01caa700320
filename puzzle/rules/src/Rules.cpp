/*
 * Carries out the two moves by shifting a letter between a word and a cell. Selecting a complete
 * word sends its letter to the cell, and placing takes it from the cell into the open word. Each
 * move makes all its tests on copies before it writes that pair, so a refused letter stays where
 * it was.
 */
#include "zarnel/puzzle/Rules.h"

#include <cstddef>
#include <string>
#include <string_view>

#include "WordLine.h"

namespace U_Zarnel {

namespace {

void CutBackToWord(TBoard& Board, int32_t Index) {
  const std::string Text = Board.ReadLine(Index);
  if (Text.size() > WordLength) Board.WriteLine(Index, Text.substr(0, WordLength));
}

}  // namespace

void SelectWordLine(TBoard& Board, int32_t& SelectedLine, int32_t Line, TPuzzleFeedback& Feedback,
                    std::string_view PuzzleLetters) {
  const int32_t Previous = SelectedLine;
  SelectedLine = Line;
  if (!IsWordLineIndex(Line)) return;
  // The previous index may come from a click outside the word lines, so the line must be known to
  // exist before it is read.
  if (Previous >= 0 && Previous != Line && Board.LineExists(Previous)) {
    CutBackToWord(Board, Previous);
  }

  const std::string Word = WordOfLine(Board, Line);
  if (IsOpen(Word)) {
    // Word no longer has an old marker, so selecting the same open line again does not give
    // "DOR_<==<==".
    Board.WriteLine(Line, Word + std::string(SelectionMarker));
    return;
  }
  if (!IsComplete(Word)) return;

  const char Letter = Word.back();
  const std::size_t HomeCell = PuzzleLetters.find(Letter);
  if (HomeCell == std::string_view::npos) {
    Feedback.ShowMessage("Program error: invalid 4th letter " + std::string(1, Letter) +
                         " in word list s");
    return;
  }
  Board.WriteCell(static_cast<int32_t>(HomeCell), std::string(1, Letter));
  Board.WriteLine(Line, Word.substr(0, WordLength - 1) + OpenBlank + std::string(SelectionMarker));
}

void PlaceLetter(TBoard& Board, int32_t SelectedLine, int32_t Row, const TWordCheck& IsValidWord,
                 TPuzzleFeedback& Feedback) {
  if (!IsWordLineIndex(SelectedLine) || !IsWordLineIndex(Row)) return;
  const std::string Cell = Board.ReadCell(Row);
  if (Cell.empty() || Cell == " ") return;
  std::string Word = WordOfLine(Board, SelectedLine);
  if (!IsOpen(Word)) return;

  // Only the local copy is changed, so a refusal has nothing to undo on the board.
  Word.back() = Cell.front();
  if (!IsAcceptedWord(IsValidWord, Word)) {
    Feedback.Beep();
    return;
  }
  Board.WriteCell(Row, " ");
  Board.WriteLine(SelectedLine, Word);
  // Asked after the write, as the word just placed must count too.
  if (AllWordsComplete(Board)) Feedback.ShowMessage("You did it!\rCongratulations!!");
}

bool AllWordsComplete(const TBoard& Board) {
  for (int32_t Index = 0; Index < WordLineCount; ++Index) {
    if (!IsComplete(WordOfLine(Board, Index))) return false;
  }
  return true;
}

}  // namespace U_Zarnel
