// What the store finds in its entries besides LetterIndex and MaxWordLength, in the same pass:
// the lookup's checkpoints, a table of word beginnings over them, and the counts that
// `zarnel-dic info` shows.
//
// An entry decodes only against the word before it, so a plain lookup decodes every entry of the
// sought word's first letter: tens of thousands in a large list. For every CheckpointInterval-th
// entry the index keeps the word's first eight letters as one number (its key); where the entry
// keeps no more than those letters of the word before, the key alone restarts decoding there. A
// lookup finds the last checkpoint below the sought word and decodes from there. The table of
// beginnings gives, for each beginning of three letters (two in lists too small to fill such a
// table), the first checkpoint not below it, so the search over keys covers a few checkpoints.
// For each block of entries from one checkpoint to the next it keeps which word lengths occur, so
// that the search for the next word of the sought length passes over blocks without one, and
// leaves the position exactly where the plain scan does.
//
// The checkpoints stand in for the plain scan only when the whole list keeps the store's rules,
// checked while they are built: every entry decodes to a non-empty word that begins with a letter
// 'a'..'z', no word is smaller than the one before, and the first entry of each letter keeps
// nothing of the word before. Otherwise Covers is false and lookups take the plain scan. The index
// knows its list by the list's stamp and by LetterIndex.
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
  // Entries per checkpoint: one for each offset the list samples.
  static constexpr std::size_t CheckpointInterval = TWordList::SampleInterval;
  // From this many entries on, beginnings of three letters; below, of two.
  static constexpr std::size_t ThreeLetterEntries = 1 << 16;

  // Forgets everything and gives back the memory.
  void Clear();
  // Whether Search may stand in for the plain scan on this list and letter index.
  bool Covers(const TWordList& List, const TLetterIndex& LetterIndex) const;
  // REQUIRES: Covers(List, LetterIndex), Letter one of 'a'..'z' and Sought beginning with it.
  // Whether the words of Length letters among Letter's entries hold Sought, found as the plain
  // scan finds it: decoding from the letter's first entry up to the first word of Length letters
  // that is not smaller than Sought, or to the letter's end. Position is left as that scan leaves
  // it; the attributes are those of the entry it decoded last, and stay alone when it decoded none.
  bool Search(const TWordList& List, const TLetterIndex& LetterIndex, char Letter,
              std::string_view Sought, std::size_t Length, TScanPosition Position) const;
  // REQUIRES: Covers(List, LetterIndex) and Index below List.Count().
  // The word of entry Index.
  std::string WordAt(const TWordList& List, const TLetterIndex& LetterIndex,
                     std::size_t Index) const;

  // Of the list last indexed: entries of each first letter as met (an entry that starts no letter
  // belongs to the one before), and those before the first letter.
  const std::array<std::size_t, 26>& LetterEntries() const { return PerLetter; }
  std::size_t EntriesBeforeLetters() const { return BeforeLetters; }
  // Bytes of all entries together, without their line ends.
  std::size_t EntryBytesTotal() const { return EntryBytes; }
  // The first entry of MaxWordLength letters, or -1 for a list without words.
  std::int64_t LongestEntry() const { return Longest; }
  // Heap bytes the index holds.
  std::size_t MemoryUsed() const;

 private:
  friend class TIndexBuilder;

  // Where decoding may start: an entry, its offset and the word it may be decoded against.
  struct TRestart {
    std::int32_t Index;
    std::size_t Offset;
    std::array<char, 8> Before;
    std::size_t BeforeLength;

    std::string_view BeforeWord() const { return {Before.data(), BeforeLength}; }
  };

  // The last restart at or below checkpoint Checkpoint (-1 for none) that lies within the letter
  // from Start on; the letter's first entry when there is none.
  TRestart RestartAtOrBelow(const TWordList& List, std::int32_t Start, std::size_t StartOffset,
                            std::int64_t Checkpoint) const;
  // The last checkpoint whose word is surely below Sought, or -1.
  std::int64_t CheckpointBelow(std::string_view Sought) const;
  // The word of entry Until - 1 into Word, decoded from From. REQUIRES: From.Index < Until.
  void DecodeThrough(const TWordList& List, TRestart From, std::int32_t Until,
                     std::string& Word) const;

  bool Built = false;
  bool Ordered = false;
  std::uint64_t ListStamp = 0;
  TLetterIndex Letters{};
  std::size_t Entries = 0;
  // The offset of each letter's first entry, as LetterIndex has them.
  std::array<std::uint32_t, 27> LetterOffsets{};
  // Per checkpoint: the key of its entry's word, and its block's mask (bit 0 when the key restarts
  // decoding, bit n for each word of n letters in the block, bit 15 for 15 letters or more).
  std::vector<std::uint64_t> Keys;
  std::vector<std::uint16_t> Masks;
  // Per beginning, in order, the first checkpoint whose key is not below it; one more at the end.
  std::vector<std::uint32_t> Beginnings;
  std::size_t BeginningLetters = 0;

  std::array<std::size_t, 26> PerLetter{};
  std::size_t BeforeLetters = 0;
  std::size_t EntryBytes = 0;
  std::int64_t Longest = -1;
};

}  // namespace UDict
