#include "IndexBuilder.h"

#include <algorithm>
#include <cstring>
#include <limits>
#include <stdexcept>

#include "EntryRules.h"
#include "Letters.h"
#include "LineEnds.h"
#include "LineScan.h"
#include "ListText.h"
#include "TaskTeam.h"
#include "WordOrder.h"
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

// A task's part of the list: the lines from byte Begin to End of the text as read, which become
// the entries from FirstEntry on, from byte FirstOffset of the tightened text.
struct TShare {
  TShare(std::size_t Begin, std::size_t End) : Begin(Begin), End(End) {}

  std::size_t Begin;
  std::size_t End;
  std::size_t FirstEntry = 0;
  std::size_t EndEntry = 0;  // the entry after its last, as counted before a shared pass
  std::size_t FirstOffset = 0;
  // What the pass found: its entries counted, with Longest among them, the offsets of those whose
  // place in the whole list is a multiple of the sampling interval, and the entries that may start
  // a letter (the first that is not empty, and those that start a letter other than the one
  // before).
  std::size_t Bytes = 0;
  TEntryTally Tally;
  std::vector<std::uint32_t> Samples;
  struct TLetterStart {
    std::uint32_t Entry;
    std::uint32_t Offset;
  };
  std::vector<TLetterStart> Letters;
  // When checked: the first entry refused, the first out of order, and the words that the rules
  // compare across the part's ends.
  std::optional<TBrokenRule> Refused;
  std::optional<std::size_t> Below;
  std::string FirstTail;
  std::string LastWord;
};

// The pass over one part's lines, each entry also checked by the rules when Check is set: the
// part's lines are tightened where they lie, from its Begin. Flattened, with what changes entry by
// entry in locals (the tally, the samples' count, the rules): the pass writes the buffer's bytes
// as it moves the lines down, and the members of an object out of sight would be read again after
// every byte.
template <bool Check>
[[gnu::flatten]] void PassOverShare(char* Text, TShare& Share) {
  TEntryTally tally;
  // The part's own vectors, made with room by the calling thread, as locals while the pass runs.
  std::vector<std::uint32_t> samples = std::move(Share.Samples);
  std::vector<TShare::TLetterStart> letters = std::move(Share.Letters);
  TEntryRules rules;
  bool seenWord = false;
  char letter = '\0';
  std::string firstTail = std::move(Share.FirstTail);
  const std::size_t firstEntry = Share.FirstEntry;
  const std::size_t firstOffset = Share.FirstOffset;
  Share.Bytes = TightenLines(
      Text + Share.Begin, Share.End - Share.Begin,
      [&](const char* Line, std::size_t Length, std::size_t Offset) {
        const std::string_view entry(Line, Length);
        const std::size_t at = tally.Count(entry);
        if ((firstEntry + at) % TWordList::SampleInterval == 0)
          samples.push_back(static_cast<std::uint32_t>(firstOffset + Offset));
        // Of the entries that start a letter, those of the same letter
        // as the one before add nothing to the letters' index.
        const bool opens = StartsLetter(entry) && Line[1] != letter;
        if (opens || (!seenWord && Length > 0)) {
          letters.push_back({static_cast<std::uint32_t>(at), static_cast<std::uint32_t>(Offset)});
          seenWord = true;
          if (opens) letter = Line[1];
        }
        if constexpr (Check) {
          if (at == 0 && Length > 0) firstTail.assign(Line + 1, Length - 1);
          rules.Check(entry, at);
        }
      });
  Share.Tally = tally;
  Share.Samples = std::move(samples);
  Share.Letters = std::move(letters);
  if constexpr (Check) {
    Share.Refused = rules.Refusal();
    Share.Below = rules.FirstOutOfOrder();
    Share.FirstTail = std::move(firstTail);
    Share.LastWord = rules.LastWord();
  }
}

// The parts of Text for Tasks tasks, found on Team: one for every so many bytes, each begun at
// the first line after an LF from there, or, when Restart (the entries are checked), at the first
// such line whose entry keeps no letters, so that its checks need nothing of the word before it.
// A part is begun where the one before ends, none needing to look back across. Each task also
// counts the lines of its bytes on either side of where its part begins, from which each part's
// first entry and offset follow.
std::vector<TShare> SharesOf(const char* Text, std::size_t Size, std::size_t Tasks, bool Restart,
                             TTaskTeam& Team) {
  // A task's bytes, From to To, and the lines of them before and from where a part begins
  // there, if one does; those before belong to the part before.
  struct TSpan {
    std::size_t From;
    std::size_t Start;
    std::size_t To;
    bool Begins;
    TLineCount Before;
    TLineCount After;
  };
  std::vector<TSpan> spans(Tasks);
  Team.Run(Tasks, [&](std::size_t Task) {
    const std::size_t from = Task * Size / Tasks;
    const std::size_t to = (Task + 1) * Size / Tasks;
    // Any line, or one whose entry keeps no letters; to for none.
    const std::size_t start =
        Task == 0 ? 0 : NextLineStartingWith(Text, to, from, Restart ? PrefixCountMask : 0, 0);
    const bool afterCr = from > 0 && Text[from - 1] == '\r';
    spans[Task] = {from,
                   start,
                   to,
                   start < to,
                   CountLines(Text + from, start - from, afterCr),
                   CountLines(Text + start, to - start, false)};
  });
  std::vector<TShare> shares;
  // The entries and the tightened bytes of the spans' lines so far.
  std::size_t entries = 0;
  std::size_t bytes = 0;
  for (const TSpan& span : spans) {
    entries += span.Before.Lines;
    bytes += span.Start - span.From - span.Before.Dropped;
    if (span.Begins) {
      if (!shares.empty()) shares.back().End = span.Start;
      shares.emplace_back(span.Start, Size);
      shares.back().FirstEntry = entries;
      shares.back().FirstOffset = bytes;
    }
    entries += span.After.Lines;
    bytes += span.To - span.Start - span.After.Dropped;
  }
  for (std::size_t k = 0; k < shares.size(); ++k)
    shares[k].EndEntry = k + 1 < shares.size() ? shares[k + 1].FirstEntry : entries;
  return shares;
}

// The first entry that breaks a rule, as a pass over all of them in order finds it.
std::optional<TBrokenRule> FirstBroken(const std::vector<TShare>& Shares) {
  for (const TShare& share : Shares)
    if (share.Refused)
      return TBrokenRule{share.FirstEntry + share.Refused->Entry, share.Refused->What};
  // No entry was refused, so every part's last word is its last entry's.
  std::optional<std::size_t> below;
  const auto take = [&below](std::size_t Entry) {
    if (!below || Entry < *below) below = Entry;
  };
  const TShare* before = nullptr;
  for (const TShare& share : Shares) {
    if (share.Tally.Entries == 0) continue;
    if (before != nullptr && Below(share.FirstTail, before->LastWord)) take(share.FirstEntry);
    if (share.Below) take(share.FirstEntry + *share.Below);
    before = &share;
  }
  if (below) return TEntryRules::OutOfOrder(*below);
  return std::nullopt;
}

// The pass over Text's lines, each entry also checked by the rules when Check is set, the first
// entry that breaks one going to Broken. A list of many lines is shared among threads: its parts
// are found and counted, then each is tightened and checked where it lies and moved down to
// follow the one before, once that one has moved.
template <bool Check>
TIndexedList IndexLinesWith(Platform::TByteBuffer Text, std::optional<TBrokenRule>* Broken,
                            const TPassSharing& Sharing) {
  const auto tasksFor = [&Sharing](std::size_t Bytes) {
    return std::clamp<std::size_t>(Bytes / std::max<std::size_t>(Sharing.MinTaskBytes, 1), 1,
                                   std::max<std::size_t>(Sharing.Threads, 1));
  };
  std::vector<TShare> shares;
  {
    // Started first, so that the helpers come up while the text is prepared, which may cut it;
    // gone before the text is cut to its size, which would otherwise stop their processors too.
    TTaskTeam team(tasksFor(Text.Size()) - 1);
    PrepareListText(Text);
    const std::size_t tasks = tasksFor(Text.Size());
    char* const base = Text.Data();
    shares = tasks > 1 ? SharesOf(base, Text.Size(), tasks, Check, team)
                       : std::vector<TShare>{TShare(0, Text.Size())};
    // A thread's first allocation makes the C library set up memory of its own for the thread,
    // costing more than the thread's share of a short pass: the helpers are given the room they
    // need.
    for (std::size_t k = 1; k < shares.size(); ++k) {
      TShare& share = shares[k];
      share.Samples.reserve((share.EndEntry - share.FirstEntry) / TWordList::SampleInterval + 2);
      share.Letters.reserve(64);
      share.FirstTail.reserve(64);
      share.LastWord.reserve(64);
    }
    team.Run(shares.size(), [&](std::size_t Task) {
      TShare& share = shares[Task];
      PassOverShare<Check>(base, share);
      team.InTurn(Task, [&] {
        if (share.Begin != share.FirstOffset)
          std::memmove(base + share.FirstOffset, base + share.Begin, share.Bytes);
      });
    });
  }
  TEntryTally tally;
  for (const TShare& share : shares) {
    tally.Entries += share.Tally.Entries;
    tally.EntryBytes += share.Tally.EntryBytes;
    if (share.Tally.MaxWordLength > tally.MaxWordLength) {
      tally.MaxWordLength = share.Tally.MaxWordLength;
      tally.Longest = static_cast<std::int64_t>(share.FirstEntry) + share.Tally.Longest;
    }
  }
  if (tally.Entries > MaxInt32) throw std::length_error("word list full");
  Text.Resize(shares.back().FirstOffset + shares.back().Bytes);
  // The room the dropped CRs and anything after a NUL took is given back where it lies.
  Text.ShrinkToFit();
  const char* const text = Text.Data();
  const char* const textEnd = text + Text.Size();
  TIndexBuilder index;
  std::vector<std::uint32_t> samples;
  samples.reserve((tally.Entries + TWordList::SampleInterval - 1) / TWordList::SampleInterval);
  for (const TShare& share : shares) {
    samples.insert(samples.end(), share.Samples.begin(), share.Samples.end());
    for (const TShare::TLetterStart& start : share.Letters) {
      const char* const entry = text + share.FirstOffset + start.Offset;
      index.AddLetter(
          std::string_view(entry, static_cast<std::size_t>(LineEnd(entry, textEnd) - entry)),
          share.FirstOffset + start.Offset, share.FirstEntry + start.Entry);
    }
  }
  if constexpr (Check) *Broken = FirstBroken(shares);
  index.TakeCounted(tally);
  return {TWordList(std::move(Text), std::move(samples), tally.Entries), std::move(index)};
}

}  // namespace

TIndexedList IndexLines(Platform::TByteBuffer Text, const TPassSharing& Sharing) {
  return IndexLinesWith<false>(std::move(Text), nullptr, Sharing);
}

TIndexedList IndexCheckedLines(Platform::TByteBuffer Text, std::optional<TBrokenRule>& Broken,
                               const TPassSharing& Sharing) {
  return IndexLinesWith<true>(std::move(Text), &Broken, Sharing);
}

}  // namespace UDict
