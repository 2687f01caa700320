// Every line of a whole buffer in one pass, for building the store from a file's text.
//
// An encoded list has a line for every four or five bytes; looking at each byte in turn costs more
// than the rest of the load. The line breaks of 64 bytes are found at once as bit masks, and
// only the line ends themselves are visited, one for each CR LF.
#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>
#include <string_view>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "LineEnds.h"

namespace UDict {

namespace LineScanDetail {

// Bit i for each byte i of the 64 at P that equals Byte.
inline std::uint64_t ByteMask(const char* P, char Byte) {
#if defined(__SSE2__)
  std::uint64_t mask = 0;
  for (int part = 0; part < 4; ++part) {
    const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(P + 16 * part));
    const __m128i equal = _mm_cmpeq_epi8(bytes, _mm_set1_epi8(Byte));
    mask |= static_cast<std::uint64_t>(static_cast<std::uint16_t>(_mm_movemask_epi8(equal)))
            << (16 * part);
  }
  return mask;
#else
  std::uint64_t mask = 0;
  for (int part = 0; part < 8; ++part) {
    std::uint64_t bits = EqualByteBits(LoadLittleEndian(P + 8 * part), Byte);
    for (; bits != 0; bits &= bits - 1)
      mask |= std::uint64_t{1} << (8 * part + std::countr_zero(bits) / 8);
  }
  return mask;
#endif
}

}  // namespace LineScanDetail

// Calls OnLine(Offset, Length) for every line of Text in order: lines end at CR, LF or CR LF.
// REQUIRES: Text empty or ending with LF.
template <typename OnLine>
void ForEachLine(std::string_view Text, OnLine&& On) {
  const char* const base = Text.data();
  const std::size_t size = Text.size();
  std::size_t start = 0;
  // Break is the first byte of a line break; a CR LF is one break, and the text goes on after a CR.
  const auto lineEndsAt = [&](std::size_t Break) {
    On(start, Break - start);
    start = static_cast<std::size_t>(AfterBreak(base + Break) - base);
  };
  std::size_t block = 0;
  // Whether the byte before the block is a CR, whose LF then ends no line of its own.
  std::uint64_t crBefore = 0;
  for (; size - block >= 64; block += 64) {
    const std::uint64_t lineFeeds = LineScanDetail::ByteMask(base + block, '\n');
    const std::uint64_t carriageReturns = LineScanDetail::ByteMask(base + block, '\r');
    std::uint64_t breaks = carriageReturns | (lineFeeds & ~(carriageReturns << 1 | crBefore));
    crBefore = carriageReturns >> 63;
    for (; breaks != 0; breaks &= breaks - 1)
      lineEndsAt(block + static_cast<std::size_t>(std::countr_zero(breaks)));
  }
  for (; block < size; ++block) {
    const char c = base[block];
    if (c == '\r' || (c == '\n' && (block == 0 || base[block - 1] != '\r'))) lineEndsAt(block);
  }
}

}  // namespace UDict
