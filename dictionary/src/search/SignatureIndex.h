// The words of a store by their letters, whatever the order ("stare", "tears" and "aster" share
// theirs): the anagrams of some letters are one lookup, and a rack's words one lookup for each
// choice of its letters.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <string>
#include <string_view>
#include <vector>

#include "zarnel/WordStore.h"

namespace Zarnel::Detail {

// How many of each letter, `a` first.
using TLetterTally = std::array<std::uint8_t, 26>;

// The key of a tally: the sum of one number per letter held, once for each time it is held, so
// that a choice of letters made one letter at a time keys itself as it grows.
std::uint64_t LetterKey(std::size_t Letter);

class TSignatureIndex {
 public:
  // Words of more letters than this are kept out of the index; a store holding one searches by
  // walking its words.
  static constexpr std::size_t LongestIndexed = std::numeric_limits<std::uint16_t>::max();

  // REQUIRES: Words gives Count words of letters a to z in ascending order, none longer than
  // LongestIndexed.
  TSignatureIndex(const TWordRange& Words, std::size_t Count);

  // The letters of the words that hold exactly Tally (Length letters in all, keyed Key), one
  // word after another, each Length letters, in ascending order; empty when there are none.
  std::string_view Find(const TLetterTally& Tally, std::size_t Length, std::uint64_t Key) const;
  std::size_t MemoryUsed() const;

 private:
  std::string Letters;                 // the words, those of a tally together
  std::vector<std::uint32_t> Starts;   // where each tally's words begin, and the end
  std::vector<std::uint16_t> Lengths;  // the length of each tally's words
  std::vector<std::uint32_t> Slots;    // a tally's number plus one by its key; 0 for none
};

}  // namespace Zarnel::Detail
