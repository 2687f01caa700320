// The ends of entries read one after another, found 64 bytes at a time: a lookup reads a dozen
// entries of four or five bytes each, and looking for each one's end on its own costs more than
// the rest of reading it.
#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>

#include "LineScan.h"

namespace UDict {

class TLineCursor {
 public:
  TLineCursor(const char* At, const char* End) : End(End) { MoveTo(At); }

  // Reads on from At instead.
  void MoveTo(const char* At) {
    Window = At;
    Breaks = BreaksFrom(At);
  }
  // The LF that ends the entry after the one whose end came last, the one at the cursor's start
  // first. REQUIRES: an LF there before End.
  const char* NextBreak() {
    while (Breaks == 0) MoveTo(Window + 64);
    const char* const found = Window + std::countr_zero(Breaks);
    Breaks &= Breaks - 1;
    return found;
  }

 private:
  // Bit i for each LF among the 64 bytes from At, those before End.
  std::uint64_t BreaksFrom(const char* At) const {
    if (End - At >= 64) return LineScanDetail::ByteMask(At, '\n');
    std::uint64_t breaks = 0;
    for (std::ptrdiff_t i = 0; i < End - At; ++i)
      breaks |= static_cast<std::uint64_t>(At[i] == '\n') << i;
    return breaks;
  }

  const char* End;
  const char* Window = nullptr;
  std::uint64_t Breaks = 0;
};

}  // namespace UDict
