// The board as a front end draws it, handed over after every move: each front end draws this one
// value and none reads the rules' line texts for itself.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "zarnel/puzzle/Board.h"
#include "zarnel/puzzle/InitialBoard.h"
#include "zarnel/puzzle/WordCheck.h"

namespace U_Zarnel {

enum class TLineState {
  Open,      // the word's fourth character is the blank "_"
  Complete,  // a letter stands fourth
  Short,     // fewer than four characters, or no line at all: only typing makes one
};

struct TWordLine {
  std::string Word;  // the line's first four characters, fewer for a short line
  TLineState State = TLineState::Open;
  // The selection marker stands behind the word. It is usually the selected line's; a line
  // selected outside 0 to 9 leaves the marker where it was, so two lines can carry one.
  bool Marked = false;
};

struct TBoardState {
  std::array<TWordLine, WordLineCount> Lines;
  // The letter of each cell, empty while it stands in a word.
  std::array<std::string, WordLineCount> Letters;
  int32_t SelectedLine = 0;
  // Every word line complete.
  bool Solved = false;
  // What the move showed ("\r" breaks its lines), empty when it showed nothing.
  std::string Message;
  // The move's letter made no accepted word: the beep.
  bool Refused = false;
};

// The board as it stands, with no move's message or beep.
TBoardState BoardStateOf(const TBoard& Board, int32_t SelectedLine);

// The player's two moves, as SelectWordLine and PlaceLetter make them, each giving the board after
// it with what it showed and whether it beeped.
TBoardState SelectLineMove(TBoard& Board, int32_t& SelectedLine, int32_t Line,
                           std::string_view PuzzleLetters);
TBoardState PlaceLetterMove(TBoard& Board, int32_t SelectedLine, int32_t Row,
                            const TWordCheck& IsValidWord);

}  // namespace U_Zarnel
