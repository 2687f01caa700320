#include "IndexBuilder.h"

#include <algorithm>
#include <cstring>
#include <limits>
#include <stdexcept>

#include "Checkpoints.h"
#include "EntryRules.h"
#include "Letters.h"
#include "LineScan.h"
#include "ListText.h"
#include "zarnel/dictionary/Entry.h"

namespace UDict {

namespace {

constexpr std::size_t MaxInt32 = std::numeric_limits<std::int32_t>::max();

// Whether an entry begins the words of a first letter: prefix count 0 and a letter after the flag.
bool StartsLetter(std::string_view Entry) {
  return Entry.size() >= 2 && EntryPrefixCount(Entry) == 0 && IsWordLetter(Entry[1]);
}

}  // namespace

void TIndexBuilder::Add(std::string_view Entry, std::size_t Offset) {
  const std::size_t index = Entries++;
  if (KeepSamples && index % TWordList::SampleInterval == 0)
    Samples.push_back(static_cast<std::uint32_t>(Offset));
  EntryBytes += Entry.size();
  if (Entry.empty()) return;

  // The prefix count may exceed the previous word; the length is taken as the entry says.
  const std::size_t length = std::min(EntryPrefixCount(Entry) + Entry.size() - 1, MaxInt32);
  if (static_cast<std::int32_t>(length) > MaxWordLength) {
    MaxWordLength = static_cast<std::int32_t>(length);
    Longest = static_cast<std::int64_t>(index);
  }
  if (StartsLetter(Entry)) {
    if (CountedLetter < 0)
      BeforeLetters += index - CountedFrom;
    else
      PerLetter[static_cast<std::size_t>(CountedLetter)] += index - CountedFrom;
    CountedLetter = Entry[1] - 'a';
    CountedFrom = index;
    Current = Entry[1];
  } else if (LastIndexed >= 'a') {
    return;  // the letter goes on
  }
  // The first entry indexes its letter, 'a' when it starts none.
  if (Current != LastIndexed) {
    if (Current > LastIndexed) {
      for (char c = static_cast<char>(LastIndexed + 1); c <= Current; ++c) {
        LetterIndex[LetterSlot(c)] = static_cast<std::int32_t>(index);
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
    LetterIndex[LetterSlot(c)] = static_cast<std::int32_t>(Entries);
    LetterOffsets[LetterSlot(c)] = static_cast<std::uint32_t>(List.TextBytes());
  }
  if (CountedLetter < 0)
    BeforeLetters += Entries - CountedFrom;
  else
    PerLetter[static_cast<std::size_t>(CountedLetter)] += Entries - CountedFrom;
  Letters = LetterIndex;
  LongestWord = MaxWordLength;

  Index = TLookupIndex();
  Index.Built = true;
  Index.ListStamp = List.Stamp();
  Index.Letters = LetterIndex;
  Index.Entries = Entries;
  Index.LetterOffsets = LetterOffsets;
  Index.PerLetter = PerLetter;
  Index.BeforeLetters = BeforeLetters;
  Index.EntryBytes = EntryBytes;
  Index.Longest = Longest;
  Index.BeginningLetters = Entries >= TLookupIndex::ThreeLetterEntries ? 3 : 2;
  // Made whole now, so that building a letter's part later changes no other letter's.
  Index.Checkpoints.resize(Checkpoints::BlocksUpTo(static_cast<std::int64_t>(Entries)));
}

namespace {

// The pass over Text's lines, each given also to OnEntry. Flattened: the pass costs a call for
// every entry otherwise, as the scan grew too large to take Add in.
template <typename OnEntry>
[[gnu::flatten]] TIndexedList IndexLinesWith(Platform::TByteBuffer Text, OnEntry&& On) {
  PrepareListText(Text);
  // Room for the block moves at the end; given back with the CRs'.
  Text.Reserve(Text.Size() + 15);
  TIndexBuilder index(true);
  char* const base = Text.Data();
  Text.Resize(
      TightenLines(base, Text.Size(), [&index, &On, base](std::size_t Offset, std::size_t Length) {
        const std::string_view entry(base + Offset, Length);
        index.Add(entry, Offset);
        On(entry);
      }));
  // The room the dropped CRs and anything after a NUL took is given back where it lies.
  Text.ShrinkToFit();
  if (index.Count() > MaxInt32) throw std::length_error("word list full");
  std::vector<std::uint32_t> samples = index.TakeSamples();
  const std::size_t count = index.Count();
  return {TWordList(std::move(Text), std::move(samples), count), std::move(index)};
}

}  // namespace

TIndexedList IndexLines(Platform::TByteBuffer Text) {
  return IndexLinesWith(std::move(Text), [](std::string_view) {});
}

TIndexedList IndexCheckedLines(Platform::TByteBuffer Text, TEntryRules& Rules) {
  return IndexLinesWith(std::move(Text), [&Rules](std::string_view Entry) { Rules.Check(Entry); });
}

}  // namespace UDict
