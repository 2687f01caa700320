// Finding where an entry ends in the store's buffer. Entries are short and read one after another
// from a position, so the end is looked for eight bytes at a time rather than byte by byte.
//
// Every entry of the store ends with one LF: a file's line ends (zarnel/dictionary/Entry.h) are
// made LF as it is taken in, and no entry holds a break, so the readers look for LF alone.
#pragma once

#include <bit>
#include <cstddef>

#include "EightBytes.h"

namespace UDict {

// The LF that ends the entry at P. REQUIRES: one lies before End.
inline const char* LineEnd(const char* P, const char* End) {
  for (; End - P >= 8; P += 8) {
    if (const std::uint64_t breaks = EqualByteBits(LoadLittleEndian(P), '\n'); breaks != 0)
      return P + std::countr_zero(breaks) / 8;
  }
  while (*P != '\n') ++P;
  return P;
}

// Where the entry after the line end at Break begins.
inline const char* AfterBreak(const char* Break) {
  return Break + 1;
}

}  // namespace UDict
