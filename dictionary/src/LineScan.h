// Every line of a whole buffer in one pass, for building the store from a file's text.
//
// An encoded list has a line for every four or five bytes; looking at each byte in turn costs more
// than the rest of the load. The line breaks of 64 bytes are found at once as bit masks, and only
// the breaks themselves are visited.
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

// Bit i for each byte i of the 64 at P that is CR or LF.
inline std::uint64_t BreakMask(const char* P) {
#if defined(__SSE2__)
  std::uint64_t mask = 0;
  for (int part = 0; part < 4; ++part) {
    const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(P + 16 * part));
    const __m128i breaks = _mm_or_si128(_mm_cmpeq_epi8(bytes, _mm_set1_epi8('\n')),
                                        _mm_cmpeq_epi8(bytes, _mm_set1_epi8('\r')));
    mask |= static_cast<std::uint64_t>(static_cast<std::uint16_t>(_mm_movemask_epi8(breaks)))
            << (16 * part);
  }
  return mask;
#else
  std::uint64_t mask = 0;
  for (int part = 0; part < 8; ++part) {
    std::uint64_t bits = LineBreakBits(LoadLittleEndian(P + 8 * part));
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
  const auto lineBreakAt = [&](std::size_t At) {
    // The LF of a CR LF: the CR ended the line already.
    if (base[At] == '\n' && At > 0 && base[At - 1] == '\r') {
      start = At + 1;
      return;
    }
    On(start, At - start);
    start = At + 1;
  };
  std::size_t block = 0;
  for (; size - block >= 64; block += 64) {
    for (std::uint64_t breaks = LineScanDetail::BreakMask(base + block); breaks != 0;
         breaks &= breaks - 1)
      lineBreakAt(block + static_cast<std::size_t>(std::countr_zero(breaks)));
  }
  for (; block < size; ++block)
    if (base[block] == '\n' || base[block] == '\r') lineBreakAt(block);
}

}  // namespace UDict
