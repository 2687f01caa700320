// What the store finds in its entries in one pass as they are read: LetterIndex, MaxWordLength,
// and the counts and offsets of the lookup index.
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "EntryRules.h"
#include "TaskTeam.h"
#include "zarnel/dictionary/LookupIndex.h"
#include "zarnel/dictionary/UDict.h"
#include "zarnel/dictionary/WordList.h"

namespace UDict {

// What every entry adds to the index, kept apart from what only an entry that starts a letter adds:
// the pass over a file's lines keeps these in registers (see IndexLinesWith).
struct TEntryTally {
  std::size_t Entries = 0;
  std::size_t EntryBytes = 0;
  std::int32_t MaxWordLength = 0;
  std::int64_t Longest = -1;

  // Counts the next entry, giving its index.
  std::size_t Count(std::string_view Entry) {
    const std::size_t index = Entries++;
    EntryBytes += Entry.size();
    if (Entry.empty()) return index;
    // The prefix count may exceed the previous word; the length is taken as the entry says.
    const std::size_t length = std::min<std::size_t>(
        (static_cast<unsigned char>(Entry.front()) & 0x0F) + Entry.size() - 1, 0x7FFFFFFF);
    if (static_cast<std::int32_t>(length) > MaxWordLength) {
      MaxWordLength = static_cast<std::int32_t>(length);
      Longest = static_cast<std::int64_t>(index);
    }
    return index;
  }
};

class TIndexBuilder {
 public:
  // The next entry of the list, beginning at byte Offset of its buffer.
  void Add(std::string_view Entry, std::size_t Offset) {
    const std::size_t index = Tally.Count(Entry);
    if (OpensLetter(Entry)) AddLetter(Entry, Offset, index);
  }
  // Whether Entry, the next one, may start a letter, and so needs AddLetter after it is counted.
  bool OpensLetter(std::string_view Entry) const {
    return Entry.size() >= 2 ? (Entry[0] & 0x0F) == 0 || LastIndexed < 'a'
                             : !Entry.empty() && LastIndexed < 'a';
  }
  // The letter part of Add for entry Index, at byte Offset.
  void AddLetter(std::string_view Entry, std::size_t Offset, std::size_t Index);
  // What a pass that counted the entries itself, calling only AddLetter, found.
  void TakeCounted(const TEntryTally& Counted) { Tally = Counted; }
  std::size_t Count() const { return Tally.Entries; }
  // Gives Dic the index of List, whose entries were all added, in order.
  void Finish(const TWordList& List, TDic& Dic);
  // The same into the parts of the index, for a store that keeps them on its own.
  void Finish(const TWordList& List, TLetterIndex& Letters, std::int32_t& LongestWord,
              TLookupIndex& Index);

 private:
  TEntryTally Tally;

  TLetterIndex LetterIndex{};
  std::array<std::uint32_t, 27> LetterOffsets{};
  char Current = 'a';
  char LastIndexed = 'a' - 1;
  // Entries are counted to a letter when the next letter starts, or at the end.
  int CountedLetter = -1;
  std::size_t CountedFrom = 0;
  std::array<std::size_t, 26> PerLetter{};
  std::size_t BeforeLetters = 0;
};

// The lines of Text as the store's entries, with their index.
struct TIndexedList {
  TWordList List;
  TIndexBuilder Index;
};
// How a load is shared among threads: at most Threads tasks at once, none of fewer than
// MinTaskBytes bytes of lines (some thousands of entries) or, for a plain-text list's words as
// they are encoded, MinTaskWords words, so that a short list, whose pass costs less than starting
// a thread, is read by the calling thread alone.
struct TPassSharing {
  std::size_t Threads = LoadThreads();
  std::size_t MinTaskBytes = std::size_t{64} << 10;
  std::size_t MinTaskWords = 16384;
};
TIndexedList IndexLines(Platform::TByteBuffer Text, const TPassSharing& Sharing = {});
// The same, each entry also checked by the rules of EntryRules.h as it is read; Broken gets the
// first entry that breaks one, or none, the same one however the pass is shared.
TIndexedList IndexCheckedLines(Platform::TByteBuffer Text, std::optional<TBrokenRule>& Broken,
                               const TPassSharing& Sharing = {});

}  // namespace UDict
