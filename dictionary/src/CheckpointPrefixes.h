// A direct table that narrows the binary search over one letter's checkpoints.
//
// The first probes of a binary search over a large letter's checkpoints land far apart, each a
// cache miss or two. For every beginning L c2 c3 of a word of letter L (c2 'a'..'z', c3 'a'..'{')
// the table keeps how many checkpoints lie below it; a sought word of two or three letters or more
// then finds its count of checkpoints below between two neighbouring slots, a few apart.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "Letters.h"

namespace UDict::CheckpointPrefixes {

// Letters with fewer checkpoints than this search them all: few probes, and no table's memory.
inline constexpr std::size_t MinCheckpoints = 64;
// c3 runs over 'a'..'{', '{' bounding the words that go on with c2 and any letter.
inline constexpr std::size_t ThirdChars = 27;
inline constexpr std::size_t Slots = 26 * ThirdChars;

inline std::size_t Slot(char Second, char Third) {
  return LetterSlot(Second) * ThirdChars + static_cast<std::size_t>(Third - 'a');
}

// REQUIRES: Count checkpoints, CheckpointAt(1) to CheckpointAt(Count) in ascending order, each a
// word of letter Letter.
template <typename CheckpointWord>
std::vector<std::uint32_t> Build(char Letter, std::size_t Count, CheckpointWord CheckpointAt) {
  std::vector<std::uint32_t> below;
  if (Count < MinCheckpoints) return below;
  below.reserve(Slots);
  std::string bound = {Letter, 'a', 'a'};
  std::size_t passed = 0;
  for (char second = 'a'; second <= 'z'; ++second) {
    for (char third = 'a'; third <= '{'; ++third) {
      bound[1] = second;
      bound[2] = third;
      while (passed < Count && CheckpointAt(passed + 1) < std::string_view(bound)) ++passed;
      below.push_back(static_cast<std::uint32_t>(passed));
    }
  }
  return below;
}

// REQUIRES: Below made by Build, and Sought a word of its letter.
// The least and the most checkpoints that may lie below Sought.
inline std::pair<std::uint32_t, std::uint32_t> BelowRange(const std::vector<std::uint32_t>& Below,
                                                          std::string_view Sought,
                                                          std::uint32_t Count) {
  if (Below.empty() || Sought.size() < 2 || !IsWordLetter(Sought[1])) return {0, Count};
  if (Sought.size() == 2) {
    // L c2 lies above the slot just before L c2 'a' and below L c2 'a'.
    const std::size_t upper = Slot(Sought[1], 'a');
    return {upper == 0 ? 0 : Below[upper - 1], Below[upper]};
  }
  if (!IsWordLetter(Sought[2])) return {0, Count};
  const std::size_t lower = Slot(Sought[1], Sought[2]);
  return {Below[lower], Below[lower + 1]};
}

}  // namespace UDict::CheckpointPrefixes
