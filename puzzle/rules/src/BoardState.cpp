/*
 * Runs one move of the player on the caller's board and returns a full snapshot to draw. Each move
 * gives the rule a fresh recorder for its message and its beep, so no signal carries over from the
 * move before. The snapshot is taken only after the rule has returned, since it reads lines, cells
 * and the solved flag from the board itself.
 */
#include "zarnel/puzzle/BoardState.h"

#include <cstddef>

#include "WordLine.h"
#include "zarnel/puzzle/Feedback.h"
#include "zarnel/puzzle/Rules.h"

namespace U_Zarnel {

namespace {

// The rules' two signals, kept in the state that the move hands over.
class TStateFeedback : public TPuzzleFeedback {
 public:
  void ShowMessage(const std::string& Text) override { Message = Text; }
  void Beep() override { Refused = true; }

  TBoardState After(const TBoard& Board, int32_t SelectedLine) const {
    TBoardState State = BoardStateOf(Board, SelectedLine);
    State.Message = Message;
    State.Refused = Refused;
    return State;
  }

 private:
  std::string Message;
  bool Refused = false;
};

TWordLine WordLineOf(const TBoard& Board, int32_t Index) {
  TWordLine Line;
  Line.Word = WordOfLine(Board, Index);
  Line.State = IsOpen(Line.Word)       ? TLineState::Open
               : IsComplete(Line.Word) ? TLineState::Complete
                                       : TLineState::Short;
  // The test for Short must come first: substr throws when the text has fewer than four
  // characters, and a missing line must not be read.
  Line.Marked = Line.State != TLineState::Short &&
                std::string_view(Board.ReadLine(Index)).substr(WordLength) == SelectionMarker;
  return Line;
}

}  // namespace

TBoardState BoardStateOf(const TBoard& Board, int32_t SelectedLine) {
  TBoardState State;
  for (int32_t Index = 0; Index < WordLineCount; ++Index) {
    const auto Position = static_cast<std::size_t>(Index);
    State.Lines[Position] = WordLineOf(Board, Index);
    const std::string Cell = Board.ReadCell(Index);
    // A cell emptied by a placed letter holds " "; the state gives it as an empty text.
    State.Letters[Position] = Cell == " " ? std::string() : Cell;
  }
  State.SelectedLine = SelectedLine;
  State.Solved = AllWordsComplete(Board);
  return State;
}

TBoardState SelectLineMove(TBoard& Board, int32_t& SelectedLine, int32_t Line,
                           std::string_view PuzzleLetters) {
  TStateFeedback Feedback;
  SelectWordLine(Board, SelectedLine, Line, Feedback, PuzzleLetters);
  return Feedback.After(Board, SelectedLine);
}

TBoardState PlaceLetterMove(TBoard& Board, int32_t SelectedLine, int32_t Row,
                            const TWordCheck& IsValidWord) {
  TStateFeedback Feedback;
  PlaceLetter(Board, SelectedLine, Row, IsValidWord, Feedback);
  return Feedback.After(Board, SelectedLine);
}

}  // namespace U_Zarnel
