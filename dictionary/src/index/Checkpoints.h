// What the lookup index's parts share about its checkpoints: their interval, the bits of a
// block's mask, and the small steps of reading keys and words.
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "WordKeys.h"
#include "zarnel/dictionary/LookupIndex.h"

namespace UDict::Checkpoints {

inline constexpr std::size_t Interval = TLookupIndex::CheckpointInterval;
inline constexpr std::uint32_t RestartBit = 1;
// Word lengths from this on share one bit of a block's mask; the bits above it hold where in the
// block the first entry lies that the checkpoint's key restarts, when the checkpoint's own does
// not (0 for none).
inline constexpr std::size_t LongestLengthBit = 27;
inline constexpr unsigned InnerRestartShift = 28;
// The bits of a mask that stand for word lengths.
inline constexpr std::uint32_t LengthBits =
    ((std::uint32_t{1} << (LongestLengthBit + 1)) - 1) & ~1u;

inline std::uint32_t LengthBit(std::size_t Length) {
  return std::uint32_t{1} << std::clamp<std::size_t>(Length, 1, LongestLengthBit);
}

inline std::size_t InnerRestart(std::uint32_t Mask) {
  return Mask >> InnerRestartShift;
}

inline std::string_view KeyWord(std::uint64_t Key, std::array<char, 8>& Letters) {
  StoreBigEndian(Letters.data(), Key);
  return {Letters.data(), KeyLength(Key)};
}

inline std::size_t CommonPrefix(std::string_view A, std::string_view B) {
  const std::size_t limit = std::min(A.size(), B.size());
  std::size_t shared = 0;
  while (shared < limit && A[shared] == B[shared]) ++shared;
  return shared;
}

}  // namespace UDict::Checkpoints
