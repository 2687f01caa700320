// Every line of a buffer, or of a part of one, in one pass, for building the store from a file's
// text.
//
// An encoded list has a line for every four or five bytes; looking at each byte in turn costs more
// than the rest of the load. The line breaks of 64 bytes are found at once as bit masks, and
// only the line ends themselves are visited, one for each CR LF.
#pragma once

#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "LineEnds.h"

namespace UDict {

namespace LineScanDetail {

// Bit i for each byte i of the 64 at P whose bits of Mask are those of Byte.
inline std::uint64_t MaskedByteMask(const char* P, unsigned char Mask, unsigned char Byte) {
#if defined(__SSE2__)
  std::uint64_t mask = 0;
  for (int part = 0; part < 4; ++part) {
    const __m128i bytes =
        _mm_and_si128(_mm_loadu_si128(reinterpret_cast<const __m128i*>(P + 16 * part)),
                      _mm_set1_epi8(static_cast<char>(Mask)));
    const __m128i equal = _mm_cmpeq_epi8(bytes, _mm_set1_epi8(static_cast<char>(Byte)));
    mask |= static_cast<std::uint64_t>(static_cast<std::uint16_t>(_mm_movemask_epi8(equal)))
            << (16 * part);
  }
  return mask;
#else
  std::uint64_t mask = 0;
  for (int part = 0; part < 8; ++part) {
    const std::uint64_t masked = LoadLittleEndian(P + 8 * part) & (Mask * EachByte);
    for (std::uint64_t bits = EqualByteBits(masked, Byte); bits != 0; bits &= bits - 1)
      mask |= std::uint64_t{1} << (8 * part + std::countr_zero(bits) / 8);
  }
  return mask;
#endif
}

// Bit i for each byte i of the 64 at P that equals Byte.
inline std::uint64_t ByteMask(const char* P, char Byte) {
  return MaskedByteMask(P, 0xFF, static_cast<unsigned char>(Byte));
}

// The bytes of a line moved down to To, a call too many for lines of a few bytes. Once the line
// lies far enough below where it was, it goes in blocks of 16 or 8 bytes, almost always one:
// each load comes after the store before it, and what is written past the line stays within the
// bytes already read. REQUIRES: To below From, 15 readable bytes after the line.
inline void MoveLineDown(char* To, const char* From, std::size_t Length) {
  const auto below = From - To;
  if (below >= 16) {
    for (std::size_t k = 0; k < Length; k += 16) std::memcpy(To + k, From + k, 16);
  } else if (below >= 7) {
    for (std::size_t k = 0; k < Length; k += 8) std::memcpy(To + k, From + k, 8);
  } else {
    for (std::size_t k = 0; k < Length; ++k) To[k] = From[k];
  }
}

// A line near the end of the text, given to On with 15 bytes after it from a copy: those of the
// text may lie beyond it, or belong to another thread's part of the buffer.
template <typename OnLine>
[[gnu::noinline]] void PassLastLine(char* To, const char* From, std::size_t Length, std::size_t Out,
                                    OnLine& On) {
  // Most lines fit the copy on the stack.
  std::array<char, 64> held{};
  std::string longer;
  char* const padded =
      Length + 16 <= held.size() ? held.data() : (longer.resize(Length + 16), longer.data());
  std::memcpy(padded, From, Length);
  On(static_cast<const char*>(padded), Length, Out);
  std::memmove(To, From, Length);
}

}  // namespace LineScanDetail

// Calls OnBreak(Break) for the first byte of every line break of Text in order: a CR, an LF, or
// the CR of a CR LF, which is one break; the text goes on after a lone CR. OnBreak may write the
// bytes before Break, never those after it.
template <typename OnBreak>
void ForEachBreak(const char* Text, std::size_t Size, OnBreak&& On) {
  std::size_t block = 0;
  // Whether the byte before the block is a CR, whose LF then ends no line of its own.
  std::uint64_t crBefore = 0;
  for (; Size - block >= 64; block += 64) {
    const std::uint64_t lineFeeds = LineScanDetail::ByteMask(Text + block, '\n');
    const std::uint64_t carriageReturns = LineScanDetail::ByteMask(Text + block, '\r');
    std::uint64_t breaks = carriageReturns | (lineFeeds & ~(carriageReturns << 1 | crBefore));
    crBefore = carriageReturns >> 63;
    for (; breaks != 0; breaks &= breaks - 1)
      On(block + static_cast<std::size_t>(std::countr_zero(breaks)));
  }
  // The byte before may have been overwritten by then: whether it was a CR is kept.
  bool afterCr = crBefore != 0;
  for (; block < Size; ++block) {
    const char c = Text[block];
    if (c == '\r' || (c == '\n' && !afterCr)) On(block);
    afterCr = c == '\r';
  }
}

// Where the line after the break at Break of Text begins. REQUIRES: a byte after a CR there.
inline std::size_t AfterLineBreak(const char* Text, std::size_t Break) {
  return Break + 1 + (Text[Break] == '\r' && Text[Break + 1] == '\n');
}

// The first line of Text from From on that begins after an LF with a byte whose bits of Mask are
// those of Byte; Size when there is none.
inline std::size_t NextLineStartingWith(const char* Text, std::size_t Size, std::size_t From,
                                        unsigned char Mask, unsigned char Byte) {
  const auto afterLineFeed = [&](std::size_t At) { return At > 0 && Text[At - 1] == '\n'; };
  std::size_t at = From;
  for (; Size - at >= 64; at += 64) {
    const std::uint64_t lineStarts =
        LineScanDetail::ByteMask(Text + at, '\n') << 1 | std::uint64_t{afterLineFeed(at)};
    const std::uint64_t found = lineStarts & LineScanDetail::MaskedByteMask(Text + at, Mask, Byte);
    if (found != 0) return at + static_cast<std::size_t>(std::countr_zero(found));
  }
  for (; at < Size; ++at)
    if (afterLineFeed(at) && (static_cast<unsigned char>(Text[at]) & Mask) == Byte) return at;
  return Size;
}

// Calls OnLine(Line, Length, Offset) for every line of Text in order, then moves it down to Offset,
// where the line before it ends, and ends it by a single LF: lines end at CR, LF or CR LF, and a
// file's CR LF would otherwise be kept for every entry. OnLine sees the line where it was read,
// with the 15 bytes after it: reading bytes just moved, across the moves' stores, waits for those
// stores to land. Returns the bytes left; no line changes, as none holds a break. No byte outside
// Text is read or written, so that threads may each tighten a part of one buffer.
// REQUIRES: Text empty or ending with LF.
template <typename OnLine>
std::size_t TightenLines(char* Text, std::size_t Size, OnLine&& On) {
  char* const base = Text;
  std::size_t start = 0;
  std::size_t out = 0;
  // Bytes are only ever written where the lines already found lay, before the break just found.
  ForEachBreak(base, Size, [&](std::size_t Break) {
    const std::size_t next = AfterLineBreak(base, Break);
    const std::size_t length = Break - start;
    if (Size - Break > 15) {
      On(static_cast<const char*>(base + start), length, out);
      if (out != start) LineScanDetail::MoveLineDown(base + out, base + start, length);
    } else {
      LineScanDetail::PassLastLine(base + out, base + start, length, out, On);
    }
    base[out + length] = '\n';
    out += length + 1;
    start = next;
  });
  return out;
}

// What TightenLines makes of Text, counted without changing it: its lines, and the bytes it
// drops, one for each CR LF; AfterCr tells whether the byte before Text is a CR, whose LF is no
// line of its own. A part of a text counts as TightenLines finds it in the whole. A pass that
// only counts looks at 16 bytes at once, each beside the one before it, with no bit counts, which
// cost a call where the machine is not known to have an instruction for them.
struct TLineCount {
  std::size_t Lines = 0;
  std::size_t Dropped = 0;
};
inline TLineCount CountLines(const char* Text, std::size_t Size, bool AfterCr) {
  TLineCount count;
  bool afterCr = AfterCr;
  const auto countByte = [&count, &afterCr](char Byte) {
    if (Byte == '\r' || (Byte == '\n' && !afterCr)) ++count.Lines;
    if (Byte == '\n' && afterCr) ++count.Dropped;
    afterCr = Byte == '\r';
  };
  std::size_t at = 0;
#if defined(__SSE2__)
  if (Size > 16) {
    // From the second byte on, each is seen with the one before it.
    countByte(Text[at++]);
    const __m128i lineFeed = _mm_set1_epi8('\n');
    const __m128i carriageReturn = _mm_set1_epi8('\r');
    while (Size - at >= 16) {
      // Each byte's counts are at most 2 a step: 127 steps before they are added up.
      __m128i lines = _mm_setzero_si128();
      __m128i dropped = _mm_setzero_si128();
      for (int step = 0; step < 127 && Size - at >= 16; ++step, at += 16) {
        const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(Text + at));
        const __m128i before = _mm_loadu_si128(reinterpret_cast<const __m128i*>(Text + at - 1));
        const __m128i feeds = _mm_cmpeq_epi8(bytes, lineFeed);
        const __m128i pairs = _mm_and_si128(feeds, _mm_cmpeq_epi8(before, carriageReturn));
        lines = _mm_sub_epi8(lines, _mm_cmpeq_epi8(bytes, carriageReturn));
        lines = _mm_sub_epi8(lines, _mm_andnot_si128(pairs, feeds));
        dropped = _mm_sub_epi8(dropped, pairs);
      }
      const auto total = [](__m128i Counts) {
        const __m128i sums = _mm_sad_epu8(Counts, _mm_setzero_si128());
        return static_cast<std::size_t>(_mm_cvtsi128_si32(sums)) +
               static_cast<std::size_t>(_mm_cvtsi128_si32(_mm_srli_si128(sums, 8)));
      };
      count.Lines += total(lines);
      count.Dropped += total(dropped);
    }
    afterCr = Text[at - 1] == '\r';
  }
#endif
  for (; at < Size; ++at) countByte(Text[at]);
  return count;
}

}  // namespace UDict
