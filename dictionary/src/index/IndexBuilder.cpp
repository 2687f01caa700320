#include "IndexBuilder.h"

#include <algorithm>
#include <cstring>
#include <limits>
#include <stdexcept>

#include "EntryRules.h"
#include "Letters.h"
#include "LineScan.h"
#include "ListText.h"
#include "zarnel/dictionary/Entry.h"

namespace UDict {

namespace {

constexpr std::size_t MaxInt32 = std::numeric_limits<std::int32_t>::max();
static_assert(PrefixCountMask == 0x0F && MaxInt32 == 0x7FFFFFFF, "as TEntryTally takes them");

// Whether an entry begins the words of a first letter: prefix count 0 and a letter after the flag.
bool StartsLetter(std::string_view Entry) {
  return Entry.size() >= 2 && EntryPrefixCount(Entry) == 0 && IsWordLetter(Entry[1]);
}

}  // namespace

void TIndexBuilder::AddLetter(std::string_view Entry, std::size_t Offset, std::size_t Index) {
  if (Entry.empty()) return;
  if (StartsLetter(Entry)) {
    if (CountedLetter < 0)
      BeforeLetters += Index - CountedFrom;
    else
      PerLetter[static_cast<std::size_t>(CountedLetter)] += Index - CountedFrom;
    CountedLetter = Entry[1] - 'a';
    CountedFrom = Index;
    Current = Entry[1];
  } else if (LastIndexed >= 'a') {
    return;  // the letter goes on
  }
  // The first entry indexes its letter, 'a' when it starts none.
  if (Current != LastIndexed) {
    if (Current > LastIndexed) {
      for (char c = static_cast<char>(LastIndexed + 1); c <= Current; ++c) {
        LetterIndex[LetterSlot(c)] = static_cast<std::int32_t>(Index);
        LetterOffsets[LetterSlot(c)] = static_cast<std::uint32_t>(Offset);
      }
    }
    LastIndexed = Current;
  }
}

void TIndexBuilder::Finish(const TWordList& List, TDic& Dic) {
  Finish(List, Dic.LetterIndex, Dic.MaxWordLength, Dic.LookupIndex);
  Dic.IndexDirty = false;
}

void TIndexBuilder::Finish(const TWordList& List, TLetterIndex& Letters, std::int32_t& LongestWord,
                           TLookupIndex& Index) {
  for (char c = static_cast<char>(LastIndexed + 1); c <= '{'; ++c) {
    LetterIndex[LetterSlot(c)] = static_cast<std::int32_t>(Tally.Entries);
    LetterOffsets[LetterSlot(c)] = static_cast<std::uint32_t>(List.TextBytes());
  }
  const std::size_t entries = Tally.Entries;
  if (CountedLetter < 0)
    BeforeLetters += entries - CountedFrom;
  else
    PerLetter[static_cast<std::size_t>(CountedLetter)] += entries - CountedFrom;
  Letters = LetterIndex;
  LongestWord = Tally.MaxWordLength;

  Index = TLookupIndex();
  Index.Built = true;
  Index.ListStamp = List.Stamp();
  Index.Letters = LetterIndex;
  Index.Entries = entries;
  Index.LetterOffsets = LetterOffsets;
  Index.PerLetter = PerLetter;
  Index.BeforeLetters = BeforeLetters;
  Index.EntryBytes = Tally.EntryBytes;
  Index.Longest = Tally.Longest;
  Index.BeginningLetters = entries >= TLookupIndex::ThreeLetterEntries ? 3 : 2;
  // Made whole now, so that building a letter's part later changes no other letter's.
  Index.Checkpoints.resize(TLookupIndex::BlocksUpTo(static_cast<std::int64_t>(entries)));
}

namespace {

// The pass over Text's lines, each entry also checked by the rules when Check is set, the first
// entry that breaks one going to Broken. Flattened, with what changes entry by entry in locals
// (the tally, the samples' count, the rules): the pass writes the buffer's bytes as it moves the
// lines down, and the members of an object out of sight would be read again after every byte.
template <bool Check>
[[gnu::flatten]] TIndexedList IndexLinesWith(Platform::TByteBuffer Text,
                                             std::optional<TBrokenRule>* Broken) {
  PrepareListText(Text);
  // Room for the block moves at the end; given back with the CRs'.
  Text.Reserve(Text.Size() + 15);
  TIndexBuilder index;
  TEntryTally tally;
  std::vector<std::uint32_t> samples;
  TEntryRules rules;
  char* const base = Text.Data();
  Text.Resize(TightenLines(base, Text.Size(),
                           [&](const char* Line, std::size_t Length, std::size_t Offset) {
                             const std::string_view entry(Line, Length);
                             const std::size_t at = tally.Count(entry);
                             if (at % TWordList::SampleInterval == 0)
                               samples.push_back(static_cast<std::uint32_t>(Offset));
                             if (index.OpensLetter(entry)) index.AddLetter(entry, Offset, at);
                             if constexpr (Check) rules.Check(entry, at);
                           }));
  // The room the dropped CRs and anything after a NUL took is given back where it lies.
  Text.ShrinkToFit();
  if (tally.Entries > MaxInt32) throw std::length_error("word list full");
  if constexpr (Check) *Broken = rules.FirstBroken();
  samples.shrink_to_fit();
  index.TakeCounted(tally);
  return {TWordList(std::move(Text), std::move(samples), tally.Entries), std::move(index)};
}

}  // namespace

TIndexedList IndexLines(Platform::TByteBuffer Text) {
  return IndexLinesWith<false>(std::move(Text), nullptr);
}

TIndexedList IndexCheckedLines(Platform::TByteBuffer Text, std::optional<TBrokenRule>& Broken) {
  return IndexLinesWith<true>(std::move(Text), &Broken);
}

}  // namespace UDict
