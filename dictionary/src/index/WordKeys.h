// A word's first eight bytes as one number that orders as the bytes do, for comparing words by
// their beginnings with one instruction.
#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "EightBytes.h"

namespace UDict {

// The first eight bytes of Word, the first in the highest byte, zero for bytes past its end. For
// a word without NUL bytes, a key below another's means the word is below the other.
inline std::uint64_t WordKey(std::string_view Word) {
  if (Word.size() >= 8) return LoadBigEndian(Word.data());
  std::uint64_t key = 0;
  for (std::size_t i = 0; i < 8; ++i)
    key = key << 8 | (i < Word.size() ? static_cast<unsigned char>(Word[i]) : 0u);
  return key;
}

// Bytes of Key before its first zero byte: the length of the word it was made from, up to eight,
// when that word holds no NUL among its first eight bytes.
inline std::size_t KeyLength(std::uint64_t Key) {
  // The first zero byte from the top, found in one step: a lookup asks this of every key it
  // restarts from, and a loop over the bytes guesses its end wrong.
  return static_cast<std::size_t>(std::countl_zero(ZeroByteBits(Key))) / 8;
}

}  // namespace UDict
