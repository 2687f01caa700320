// The letters that words are made of, and their slots in the letter index.
#pragma once

#include <cstddef>

namespace UDict {

inline bool IsWordLetter(char c) {
  return c >= 'a' && c <= 'z';
}

// Slot of 'a'..'{' in TDic::LetterIndex.
inline std::size_t LetterSlot(char c) {
  return static_cast<std::size_t>(c - 'a');
}

}  // namespace UDict
