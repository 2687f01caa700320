// What the store finds in its entries in one pass, as they are read or written: LetterIndex,
// MaxWordLength, the counts and offsets of the lookup index, and, for a list being made, the
// sampled offsets of its entries.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "zarnel/dictionary/LookupIndex.h"
#include "zarnel/dictionary/UDict.h"
#include "zarnel/dictionary/WordList.h"

namespace UDict {

class TIndexBuilder {
 public:
  explicit TIndexBuilder(bool KeepSamples = false) : KeepSamples(KeepSamples) {}

  // The next entry of the list, beginning at byte Offset of its buffer.
  void Add(std::string_view Entry, std::size_t Offset);
  std::size_t Count() const { return Entries; }
  // The sampled offsets, when kept.
  std::vector<std::uint32_t> TakeSamples() {
    Samples.shrink_to_fit();
    return std::move(Samples);
  }
  // Gives Dic the index of List, whose entries were all added, in order.
  void Finish(const TWordList& List, TDic& Dic);
  // The same into the parts of the index, for a store that keeps them on its own.
  void Finish(const TWordList& List, TLetterIndex& Letters, std::int32_t& LongestWord,
              TLookupIndex& Index);

 private:
  const bool KeepSamples;
  std::size_t Entries = 0;
  std::vector<std::uint32_t> Samples;

  TLetterIndex LetterIndex{};
  std::array<std::uint32_t, 27> LetterOffsets{};
  char Current = 'a';
  char LastIndexed = 'a' - 1;
  std::int32_t MaxWordLength = 0;
  std::int64_t Longest = -1;
  // Entries are counted to a letter when the next letter starts, or at the end.
  int CountedLetter = -1;
  std::size_t CountedFrom = 0;
  std::array<std::size_t, 26> PerLetter{};
  std::size_t BeforeLetters = 0;
  std::size_t EntryBytes = 0;
};

// The lines of Text as the store's entries, with their index.
struct TIndexedList {
  TWordList List;
  TIndexBuilder Index;
};
TIndexedList IndexLines(Platform::TByteBuffer Text);
// The same, each entry also checked by Rules as it is read.
class TEntryRules;
TIndexedList IndexCheckedLines(Platform::TByteBuffer Text, TEntryRules& Rules);

}  // namespace UDict
