// Checkpoints that let a lookup start decoding close to the sought word.
//
// An entry decodes only against the word before it, so a plain lookup decodes every entry of the
// sought word's first letter: tens of thousands in a large list. At every CheckpointInterval-th
// entry this table keeps the full word before that entry, so a lookup finds the last checkpoint
// below the sought word by binary search and decodes from there. For each block of entries between
// two checkpoints it keeps which word lengths occur, so that the search for the next word of the
// sought length passes over blocks without one instead of decoding them.
//
// The table stands in for the plain scan only on lists that keep the store's rules, checked by
// Build: every entry decodes to a non-empty word that begins with 'a'..'z' and lies within its
// letter's LetterIndex range, no word is smaller than the one before, and the slots ascend. On
// any other list, or once the list or its letter index differ from those Build saw, Covers is
// false and the caller takes the plain scan. Build notices a changed list by its entry count and
// text size; a change that keeps both is not seen, which is why the store requires BuildIndex
// after every change of its list.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "dictionary/WordList.h"

namespace UDict {

using TLetterIndex = std::array<std::int32_t, 27>;

// The enumeration position and the attribute results that a scan leaves behind.
struct TScanPosition {
  std::int32_t& CurIndex;
  std::string& CurWord;
  std::string& PrevWord;
  bool& AttrA;
  bool& AttrB;
  bool& AttrC;
};

class TLookupIndex {
 public:
  // Entries per block. 32 keeps the table near a tenth of the entries' memory for natural lists
  // while a lookup decodes about 16 entries on average.
  static constexpr std::int32_t CheckpointInterval = 32;

  // Rebuilds the table for List and the LetterIndex built from it, or leaves it empty when List
  // breaks the rules above.
  void Build(const TWordList& List, const TLetterIndex& LetterIndex);
  // Whether Search may stand in for the plain scan on this list and letter index.
  bool Covers(const TWordList& List, const TLetterIndex& LetterIndex) const;
  // REQUIRES: Covers(List, ...), and Sought begins with Letter, one of 'a'..'z'.
  // Whether the words of Length letters among Letter's entries hold Sought, found as the plain
  // scan finds it: decoding from the letter's first entry up to the first word of Length letters
  // that is not smaller than Sought, or to the letter's end. Position is left as that scan leaves
  // it; the attributes are those of the entry it decoded last, and stay alone when it decoded none.
  bool Search(const TWordList& List, char Letter, std::string_view Sought, std::size_t Length,
              TScanPosition Position) const;
  // Heap bytes the table holds.
  std::size_t MemoryUsed() const;

 private:
  void Clear();
  // The word before the first entry of block Block (at least 1).
  std::string_view CheckpointWord(std::int32_t Block) const;
  // The last block from First to Last whose checkpoint word is below Sought, or First - 1.
  std::int32_t LastBlockBelow(std::int32_t First, std::int32_t Last, std::string_view Sought) const;
  // The first block from Block on, up to LastBlock, that holds a word of Length letters, or
  // LastBlock.
  std::int32_t NextBlockWithLength(std::int32_t Block, std::int32_t LastBlock,
                                   std::size_t Length) const;

  bool Valid = false;
  std::size_t EntryCount = 0;
  std::size_t TextBytes = 0;
  TLetterIndex Letters{};
  // The checkpoint words of blocks 1 and up, one after another; the word of block b ends at
  // WordEnds[b - 1].
  std::string Words;
  std::vector<std::uint32_t> WordEnds;
  // Per block, bit n for each word of n letters in it (bit 31 for 31 letters or more).
  std::vector<std::uint32_t> LengthMasks;
};

}  // namespace UDict
