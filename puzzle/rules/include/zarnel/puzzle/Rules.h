// The puzzle's rules: selecting a word line, placing a letter into the selected word (or taking
// one back out), and recognising the finished puzzle. The caller owns the board and SelectedLine
// (the window keeps SelectedLine as a field, starting at 0); the rules read and write them in
// place on every call. Front ends make their moves through BoardState.h, which hands back the
// board to draw with the move's message and beep.
//
// A line's word is its first four characters; whatever follows (the selection marker "<==") is
// ignored and dropped whenever a line is rewritten. Lines 0 to 9 are the word lines.
//
// Lines the player has shortened by typing: a line with fewer than four characters has no fourth
// character, so it is neither open nor complete. A word line missing from a short list is treated
// as an empty line, but never read or written. For such a line:
//  - SelectWordLine still selects it (SelectedLine becomes its index and the previous line is cut
//    back), but leaves the line and the cells as they are: no marker, no message;
//  - PlaceLetter with it selected does nothing and does not beep, as for a complete word;
//  - AllWordsComplete counts it as incomplete, so the puzzle cannot be finished until the player
//    has restored the line.
#pragma once

#include <cstdint>
#include <string_view>

#include "zarnel/puzzle/Board.h"
#include "zarnel/puzzle/Feedback.h"
#include "zarnel/puzzle/WordCheck.h"

namespace U_Zarnel {

// Selects the clicked line (any index). SelectedLine is set to Line whatever its value; an index
// outside 0 to 9 selects nothing and leaves every line as it is. Otherwise the line selected
// before is cut back to four characters; an open word gets the marker ("DOR_" -> "DOR_<=="), and
// a complete word gives its letter back to its home cell, its index in PuzzleLetters, and opens
// with the marker ("DORK" -> "DOR_<==", K back in cell 5 of the printed puzzle). A fourth letter
// that is not one of PuzzleLetters shows
// "Program error: invalid 4th letter " + letter + " in word list s" and changes nothing more.
// PuzzleLetters are the letters of the puzzle played (Letters for the printed one), given by every
// caller, so that no other puzzle's letters go back to the printed puzzle's cells.
// REQUIRES: PuzzleLetters holds ten distinct letters.
void SelectWordLine(TBoard& Board, int32_t& SelectedLine, int32_t Line, TPuzzleFeedback& Feedback,
                    std::string_view PuzzleLetters);

// Tries the letter of cell Row in the open word of line SelectedLine. Nothing happens, without a
// beep, when no word line is selected, Row is outside 0 to 9, the cell is blank (" ") or empty,
// or the selected word is not open. An accepted word (see IsAcceptedWord) is written as its four
// letters alone, the cell becomes " ", and when every word is then complete the message
// "You did it!\rCongratulations!!" is shown. A word not accepted only beeps.
void PlaceLetter(TBoard& Board, int32_t SelectedLine, int32_t Row, const TWordCheck& IsValidWord,
                 TPuzzleFeedback& Feedback);

// True when each of lines 0 to 9 exists and has a fourth character other than "_".
bool AllWordsComplete(const TBoard& Board);

}  // namespace U_Zarnel
