// Checkpoints that let a lookup start decoding close to the sought word.
//
// An entry decodes only against the word before it, so a plain lookup decodes every entry of the
// sought word's first letter: tens of thousands in a large list. At every CheckpointInterval-th
// entry of a letter this table keeps the full word before that entry, so a lookup finds the last
// checkpoint below the sought word by binary search and decodes from there. For each block of
// entries between two checkpoints it keeps which word lengths occur, so that the search for the
// next word of the sought length passes over blocks without one instead of decoding them.
//
// Each letter's table is built at the first lookup that needs it, not with the letter index: a
// load, and the game's start-up with it, then pays nothing for it, and a process that looks up
// one word decodes one letter's entries once.
//
// A letter's table stands in for the plain scan only when the letter's entries keep the store's
// rules, checked while it is built: its range lies within the list, each entry decoded from the
// range's start decodes to a non-empty word that begins with the letter, and no word is smaller
// than the one before. Otherwise Covers is false for that letter and the caller takes the plain
// scan. The tables notice a changed list by its entry count, its text size and its letter index;
// a change that keeps all three is not seen, which is why the store requires BuildIndex (which
// calls Clear) after every change of its list.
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

  // Forgets every letter's table and gives back its memory.
  void Clear();
  // REQUIRES: Letter is one of 'a'..'z'.
  // Builds Letter's table for List and its LetterIndex unless it is built for them already.
  void Prepare(const TWordList& List, const TLetterIndex& LetterIndex, char Letter);
  // Whether Search may stand in for the plain scan of Letter's entries on this list and index.
  bool Covers(const TWordList& List, const TLetterIndex& LetterIndex, char Letter) const;
  // REQUIRES: Covers(List, ..., Letter), and Sought begins with Letter.
  // Whether the words of Length letters among Letter's entries hold Sought, found as the plain
  // scan finds it: decoding from the letter's first entry up to the first word of Length letters
  // that is not smaller than Sought, or to the letter's end. Position is left as that scan leaves
  // it; the attributes are those of the entry it decoded last, and stay alone when it decoded none.
  bool Search(const TWordList& List, char Letter, std::string_view Sought, std::size_t Length,
              TScanPosition Position) const;
  // Heap bytes the tables hold.
  std::size_t MemoryUsed() const;

 private:
  // One letter's checkpoints: block b holds the letter's entries from Start + b * Interval on.
  struct TLetterTable {
    enum class TState : std::uint8_t { NotBuilt, Covered, Refused };
    TState State = TState::NotBuilt;
    std::int32_t Start = 0;
    std::int32_t Limit = 0;
    // The checkpoint words of blocks 1 and up, one after another; the word of block b ends at
    // WordEnds[b - 1].
    std::vector<char> Words;
    std::vector<std::uint32_t> WordEnds;
    // Per block, bit n for each word of n letters in it (bit 31 for 31 letters or more).
    std::vector<std::uint32_t> LengthMasks;
    // How many checkpoints lie below each beginning of two letters after the first (see
    // CheckpointPrefixes.h); empty for letters with few checkpoints.
    std::vector<std::uint32_t> BelowPrefix;

    std::int32_t Checkpoints() const { return static_cast<std::int32_t>(WordEnds.size()); }
    // The word before the first entry of block Block (at least 1).
    std::string_view CheckpointWord(std::int32_t Block) const;
    void Build(const TWordList& List, char Letter);
    // How many checkpoints lie below Sought: the block to start decoding from.
    std::int32_t BlocksBelow(std::string_view Sought) const;
    // The first block from Block on, up to LastBlock, that holds a word of Length letters, or
    // LastBlock.
    std::int32_t NextBlockWithLength(std::int32_t Block, std::int32_t LastBlock,
                                     std::size_t Length) const;
    std::size_t MemoryUsed() const;
  };

  bool Describes(const TWordList& List, const TLetterIndex& LetterIndex) const;

  // The list and letter index the tables were built for; Stamped is false after Clear.
  bool Stamped = false;
  std::size_t EntryCount = 0;
  std::size_t TextBytes = 0;
  TLetterIndex Letters{};
  std::array<TLetterTable, 26> Tables;
};

}  // namespace UDict
