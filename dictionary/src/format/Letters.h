// The letters that words are made of, and their slots in the letter index.
#pragma once

#include <cstddef>

namespace UDict {

inline bool IsWordLetter(char C) {
  return C >= 'a' && C <= 'z';
}

// Slot of 'a'..'{' in TDic::LetterIndex.
inline std::size_t LetterSlot(char C) {
  return static_cast<std::size_t>(C - 'a');
}

}  // namespace UDict
