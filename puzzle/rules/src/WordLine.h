// How the rules read a word line's text: its first four characters are the word, and the
// selection marker may follow.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "zarnel/puzzle/Board.h"
#include "zarnel/puzzle/InitialBoard.h"

namespace U_Zarnel {

inline constexpr std::size_t WordLength = 4;
inline constexpr char OpenBlank = '_';
inline constexpr std::string_view SelectionMarker = "<==";

inline bool IsWordLineIndex(int32_t Index) {
  return Index >= 0 && Index < WordLineCount;
}

// The first four characters of a line, fewer for a short line, empty for a missing one.
inline std::string WordOfLine(const TBoard& Board, int32_t Index) {
  if (!Board.LineExists(Index)) return {};
  return Board.ReadLine(Index).substr(0, WordLength);
}

inline bool IsOpen(const std::string& Word) {
  return Word.size() == WordLength && Word.back() == OpenBlank;
}

inline bool IsComplete(const std::string& Word) {
  return Word.size() == WordLength && Word.back() != OpenBlank;
}

}  // namespace U_Zarnel
