// Finding where an entry ends in the store's buffer. Entries are short and read one after another
// from a position, so the end is looked for eight bytes at a time rather than byte by byte.
#pragma once

#include <bit>
#include <cstddef>

#include "EightBytes.h"

namespace UDict {

// Bit 7 of every byte of Bytes that is CR or LF, and no other bit.
inline std::uint64_t LineBreakBits(std::uint64_t Bytes) {
  return EqualByteBits(Bytes, '\n') | EqualByteBits(Bytes, '\r');
}

// The first CR or LF at or after P. REQUIRES: one lies before End.
inline const char* LineEnd(const char* P, const char* End) {
  for (; End - P >= 8; P += 8) {
    if (const std::uint64_t breaks = LineBreakBits(LoadLittleEndian(P)); breaks != 0)
      return P + std::countr_zero(breaks) / 8;
  }
  while (*P != '\n' && *P != '\r') ++P;
  return P;
}

// Where the line after the break at Break begins: a CR LF is one break. REQUIRES: the text goes
// on after a CR (it ends with LF).
inline const char* AfterBreak(const char* Break) {
  return Break + 1 + (Break[0] == '\r' && Break[1] == '\n');
}

}  // namespace UDict
