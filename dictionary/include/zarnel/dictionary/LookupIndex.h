// What the store finds in its entries besides LetterIndex and MaxWordLength: the lookup's
// checkpoints, a table of word beginnings over them, and the counts that `zarnel-dic info` shows.
//
// An entry decodes only against the word before it, so a plain lookup decodes every entry of the
// sought word's first letter: tens of thousands in a large list. For every CheckpointInterval-th
// entry the index keeps its offset and the word's first eight letters as one number, its key;
// where the entry keeps no more than those letters of the word before, the key alone restarts
// decoding there. A lookup finds the last checkpoint below the sought word and
// decodes from there. The table of beginnings gives, for each beginning of three letters (two in
// lists too small to fill such a table), the first checkpoint not below it, so that the search
// over keys covers a few checkpoints. For each block of entries from one checkpoint to the next it
// keeps which word lengths occur, and the same for each span of sixteen blocks, so that the search
// for the next word of the sought length passes over blocks and spans without one, and leaves the
// position exactly where the plain scan does.
//
// The counts, the letters' offsets and the longest entry are found in the pass that reads the
// list. Each letter's checkpoints are built at the first lookup that needs them: they take a
// decoding of the letter's every entry, which a load, and the game's start-up with it, then does
// not pay, and a process that looks up one word pays for one letter. Building a letter writes
// only that letter's part of the index, so different letters may be built at once by different
// threads, while others look up words of letters already built.
//
// A letter's checkpoints stand in for the plain scan only when the letter's entries keep the
// store's rules, checked while they are built: its range lies within the list, each entry decoded
// from the range's start decodes to a non-empty word that begins with the letter, and no word is
// smaller than the one before. Otherwise Covers is false for that letter and lookups take the
// plain scan. The index knows its list by the list's stamp and by LetterIndex.
#pragma once

#include "zarnel/Export.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "zarnel/dictionary/WordList.h"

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

class ZARNEL_API TLookupIndex {
 public:
  // Entries per checkpoint: a lookup decodes about half as many from the checkpoint it starts at.
  static constexpr std::size_t CheckpointInterval = 16;
  // From this many entries on, beginnings of three letters; below, of two.
  static constexpr std::size_t ThreeLetterEntries = 1 << 16;
  // Letters with fewer checkpoints search them all: few probes, and no table's memory.
  static constexpr std::size_t MinTableCheckpoints = 64;

  // Forgets everything and gives back the memory.
  void Clear();
  // REQUIRES: Letter is one of 'a'..'z'.
  // Builds Letter's checkpoints for List and LetterIndex unless they are built already; then
  // Covers(List, LetterIndex, Letter), found with one look at LetterIndex.
  bool Prepare(const TWordList& List, const TLetterIndex& LetterIndex, char Letter);
  // Whether Search may stand in for the plain scan of Letter's entries on this list and index.
  bool Covers(const TWordList& List, const TLetterIndex& LetterIndex, char Letter) const;
  // REQUIRES: Covers(List, LetterIndex, Letter), and Sought begins with Letter.
  // Whether the words of Length letters among Letter's entries hold Sought, found as the plain
  // scan finds it: decoding from the letter's first entry up to the first word of Length letters
  // that is not smaller than Sought, or to the letter's end. Position is left as that scan leaves
  // it; the attributes are those of the entry it decoded last, and stay alone when it decoded none.
  bool Search(const TWordList& List, char Letter, std::string_view Sought, std::size_t Length,
              TScanPosition Position) const;
  // REQUIRES: the list last indexed, and Index below its Count().
  // The word of entry Index as the enumeration of every letter decodes it, when it gets there:
  // decoded from the first entry of the letter whose entries, as LetterIndex has them, hold it.
  // Empty when LetterIndex has no letter there.
  std::string WordAt(const TWordList& List, std::size_t Index) const;
  // The letter whose entries, as LetterIndex has them, hold entry Index.
  char LetterOf(std::size_t Index) const;

  // What the word store asks of the same walk as Search's: it keeps no position, and so stops at
  // the first word not below the sought one. REQUIRES: Covers(List, LetterIndex, Letter) for the
  // list last indexed, whose words hold only 'a'..'z', and Sought of ASCII letters, beginning with
  // Letter in either case. The flag byte of Sought's entry, ASCII case ignored, or -1 when Letter's
  // entries hold none.
  int FindFlag(const TWordList& List, char Letter, std::string_view Sought) const noexcept;
  // Where the first of Letter's entries whose word is not below Sought begins, the letter's end
  // when there is none; that word goes into Word. REQUIRES: as FindFlag, Sought lower-case.
  std::size_t LowerBound(const TWordList& List, char Letter, std::string_view Sought,
                         std::string& Word) const;
  // Where the entries of the letter in Slot begin, as LetterIndex has them: 0 for 'a' to 25 for
  // 'z', and 26 for the end of the list.
  std::size_t LetterOffset(std::size_t Slot) const { return LetterOffsets[Slot]; }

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
  enum class TState : std::uint8_t { NotBuilt, Covered, Refused };

  // Where decoding may start: an entry, its offset and the word it may be decoded against.
  struct TRestart {
    std::int32_t Index;
    std::size_t Offset;
    std::array<char, 8> Before;
    std::size_t BeforeLength;

    std::string_view BeforeWord() const { return {Before.data(), BeforeLength}; }
  };

  bool Describes(const TWordList& List, const TLetterIndex& LetterIndex) const;
  // Inline: each lookup asks these several times, and the walk asks BlockMask block by block.
  std::int32_t Start(std::size_t Slot) const { return Letters[Slot]; }
  std::int32_t Limit(std::size_t Slot) const {
    return Slot == 25 ? static_cast<std::int32_t>(Entries) : Letters[Slot + 1];
  }
  static std::size_t BlocksUpTo(std::int64_t Entries) {
    return static_cast<std::size_t>((Entries + static_cast<std::int64_t>(CheckpointInterval) - 1) /
                                    static_cast<std::int64_t>(CheckpointInterval));
  }
  // Letter's checkpoints: from the first at or after its first entry, up to its end.
  std::size_t FirstCheckpoint(std::size_t Slot) const { return BlocksUpTo(Start(Slot)); }
  std::size_t EndCheckpoint(std::size_t Slot) const { return BlocksUpTo(Limit(Slot)); }
  // The word lengths among the entries of the letter in Slot in block Block.
  std::uint32_t BlockMask(std::size_t Slot, std::size_t Block) const {
    return Block < FirstCheckpoint(Slot) ? LeadMasks[Slot] : Checkpoints[Block].Mask;
  }
  // Blocks a span: where the walk seeks the next block with a word of the sought length, it
  // passes over the spans without one whole.
  static constexpr std::size_t SpanBlocks = 16;
  // The first block from Block on, before LastBlock, with a word of the length whose bit is
  // LengthBit among the letter's entries; LastBlock when there is none.
  std::size_t NextBlockWith(std::size_t Slot, std::size_t Block, std::size_t LastBlock,
                            std::uint32_t LengthBit) const;
  void Build(const TWordList& List, std::size_t Slot);
  void BuildSpans(std::size_t Slot);
  void BuildBeginnings(std::size_t Slot);
  // The last restart at or below checkpoint Checkpoint (-1 for none) that lies after the first
  // entry of the letter in Slot; that first entry when there is none.
  TRestart RestartAtOrBelow(std::size_t Slot, std::int64_t Checkpoint) const;
  // Where a search may start decoding when Checkpoint is the last one surely below the sought
  // word: inside its block when its own entry does not restart but a later one of its key does.
  TRestart RestartForSearch(const TWordList& List, std::size_t Slot, std::int64_t Checkpoint) const;
  // The last checkpoint of the letter whose word is surely below the word of SoughtKey (made by
  // WordKey) and SoughtLength letters, or -1.
  std::int64_t CheckpointBelow(const TWordList& List, std::size_t Slot, std::uint64_t SoughtKey,
                               std::size_t SoughtLength) const;
  // Where the one lookup stops: the entry and what it leaves of the word before.
  struct TStop {
    std::int32_t Index;        // the entry, or the letter's end
    std::size_t Offset;        // where it begins
    bool Equal;                // its word equals the sought one
    std::size_t BeforeLength;  // the length of the word before it, the walk's Before
    bool BeforeKnown;          // false when that word is only a key's, having restarted there
    unsigned char LastFlag;    // the flag of the entry read last before it
  };
  // The one lookup of the letter in Slot: from the last restart below Sought, comparing as it goes
  // instead of decoding each word, up to the first word not below Sought, of Length letters when
  // ByLength, or the letter's end; blocks without a word of Length letters are passed over once
  // the sought word is. With Fold, Sought is compared with its ASCII case folded. Before, when
  // given, gets the word before the stop, each word being decoded on the way; without it none is.
  // Without ByLength, as the store asks, the walk keeps none of what only the game's position
  // needs (LastFlag).
  template <bool Fold, bool ByLength>
  TStop Walk(const TWordList& List, std::size_t Slot, std::string_view Sought, std::size_t Length,
             std::string* Before) const;
  // The word of entry Until - 1 into Word, decoded from From. REQUIRES: From.Index < Until.
  static void DecodeThrough(const TWordList& List, const TRestart& From, std::int32_t Until,
                            std::string& Word);

  bool Built = false;
  std::uint64_t ListStamp = 0;
  TLetterIndex Letters{};
  std::size_t Entries = 0;
  // The offset of each letter's first entry, as LetterIndex has them.
  std::array<std::uint32_t, 27> LetterOffsets{};
  std::array<TState, 26> States{};
  // Per checkpoint: the key of its entry's word, the entry's offset, and its block's mask (bit 0
  // when the key restarts decoding, bit n for each word of n letters in the block, bit 27 for 27
  // letters or more, and in bits 28 to 31 the place in the block of the first entry that the key
  // restarts when the checkpoint's own does not). Kept together, so that a lookup finds what it
  // needs of one in one read.
  struct TCheckpoint {
    std::uint64_t Key;
    std::uint32_t Offset;
    std::uint32_t Mask;
  };
  std::vector<TCheckpoint> Checkpoints;
  // Per letter, the length bits of its entries in the block before its first checkpoint, which
  // belongs to the letter before.
  std::array<std::uint32_t, 26> LeadMasks{};
  // Per letter, per span of SpanBlocks blocks from its first checkpoint on, the length bits of
  // the blocks' masks together.
  std::array<std::vector<std::uint32_t>, 26> Spans;
  // Per letter, per beginning after its first letter, in order, the first checkpoint whose key is
  // not below it, and the letter's end; empty for letters with few checkpoints. With each, where
  // its entry begins, so that a lookup asks for the text it will read while it halves the keys.
  struct TBeginning {
    std::uint32_t Checkpoint;
    std::uint32_t Offset;
  };
  std::array<std::vector<TBeginning>, 26> Beginnings;
  std::size_t BeginningLetters = 2;

  std::array<std::size_t, 26> PerLetter{};
  std::size_t BeforeLetters = 0;
  std::size_t EntryBytes = 0;
  std::int64_t Longest = -1;
};

}  // namespace UDict
