// Building the lookup index: a letter's checkpoints and its table of beginnings, made at the
// first lookup that needs them.
#include "zarnel/dictionary/LookupIndex.h"

#include <algorithm>
#include <string>

#include "Checkpoints.h"
#include "Letters.h"
#include "LineEnds.h"
#include "WordOrder.h"
#include "zarnel/dictionary/Entry.h"

namespace UDict {

using namespace Checkpoints;

namespace {

// Whether decoding Entry against Before alone gives Word.
bool DecodesAgainst(std::string_view Before, std::string_view Entry, std::string_view Word) {
  const std::size_t kept = std::min(EntryPrefixCount(Entry), Before.size());
  return Word.size() == kept + Entry.size() - 1 && Word.starts_with(Before.substr(0, kept)) &&
         Word.substr(kept) == Entry.substr(1);
}

}  // namespace

void TLookupIndex::Clear() {
  *this = TLookupIndex();
}

bool TLookupIndex::Describes(const TWordList& List, const TLetterIndex& LetterIndex) const {
  // Asked at every lookup: the letters are compared all at once, without a call or a branch each.
  std::uint32_t differ = 0;
  for (std::size_t i = 0; i < LetterIndex.size(); ++i)
    differ |= static_cast<std::uint32_t>(LetterIndex[i] ^ Letters[i]);
  return Built && ListStamp == List.Stamp() && differ == 0;
}

bool TLookupIndex::Prepare(const TWordList& List, const TLetterIndex& LetterIndex, char Letter) {
  if (!Describes(List, LetterIndex)) return false;
  const std::size_t slot = LetterSlot(Letter);
  if (States[slot] == TState::NotBuilt) Build(List, slot);
  return States[slot] == TState::Covered;
}

bool TLookupIndex::Covers(const TWordList& List, const TLetterIndex& LetterIndex,
                          char Letter) const {
  return Describes(List, LetterIndex) && States[LetterSlot(Letter)] == TState::Covered;
}

void TLookupIndex::Build(const TWordList& List, std::size_t Slot) {
  States[Slot] = TState::Refused;
  const std::int32_t start = Start(Slot);
  const std::int32_t limit = Limit(Slot);
  if (start < 0 || start > limit || static_cast<std::size_t>(limit) > List.Count()) return;
  // Entries before the letter's first checkpoint lie in the block of the letter before, which
  // that letter's build writes: their lengths go to the letter's lead mask, so that two letters
  // may be built at once and no checkpoint is written by both.
  const auto firstOwn = static_cast<std::int64_t>(FirstCheckpoint(Slot) * Interval);
  LeadMasks[Slot] = 0;
  const char letter = static_cast<char>('a' + Slot);
  std::string word;  // decoded entry by entry from the empty word, as the plain scan does
  // Read here rather than through a TEntryReader, whose steps the compiler cannot see into: this
  // pass reads every entry of the letter.
  const char* const text = List.Data();
  const char* const textEnd = text + List.TextBytes();
  const char* at = text + List.OffsetOf(static_cast<std::size_t>(start));
  // While the words of the block begun at this letter's checkpoint all have its key, an entry
  // that decodes against the key alone may stand in for a checkpoint that does not restart.
  bool seekingInner = false;
  std::array<char, 8> keyLetters{};
  std::string_view keyWord;
  for (std::int32_t i = start; i < limit; ++i) {
    const auto offset = static_cast<std::size_t>(at - text);
    const char* const lineEnd = LineEnd(at, textEnd);
    const std::string_view entry(at, static_cast<std::size_t>(lineEnd - at));
    at = AfterBreak(lineEnd);
    if (entry.empty()) return;
    const std::size_t prefixCount = EntryPrefixCount(entry);
    const std::size_t before = word.size();
    const std::size_t kept = std::min(prefixCount, before);
    const std::string_view tail = entry.substr(1);
    // The new word and the one before share their first Kept letters; the rest decides the order.
    if (Below(tail, std::string_view(word).substr(kept))) return;
    word.resize(kept);
    word.append(tail);
    if (word.empty() || word.front() != letter) return;
    if (i < firstOwn) {
      LeadMasks[Slot] |= LengthBit(word.size());
      continue;
    }
    TCheckpoint& checkpoint = Checkpoints[static_cast<std::size_t>(i) / Interval];
    const std::size_t inBlock = static_cast<std::size_t>(i) % Interval;
    if (inBlock == 0) {
      checkpoint.Key = WordKey(word);
      checkpoint.Offset = static_cast<std::uint32_t>(offset);
      const bool restarts = prefixCount <= 8 && prefixCount <= before &&
                            KeyLength(checkpoint.Key) == std::min<std::size_t>(word.size(), 8);
      if (restarts) checkpoint.Mask |= RestartBit;
      seekingInner = !restarts;
      keyWord = KeyWord(checkpoint.Key, keyLetters);
    } else if (seekingInner) {
      if (DecodesAgainst(keyWord, entry, word)) {
        checkpoint.Mask |= static_cast<std::uint32_t>(inBlock) << InnerRestartShift;
        seekingInner = false;
      } else {
        seekingInner = WordKey(word) == checkpoint.Key;
      }
    }
    checkpoint.Mask |= LengthBit(word.size());
  }
  BuildSpans(Slot);
  BuildBeginnings(Slot);
  States[Slot] = TState::Covered;
}

void TLookupIndex::BuildSpans(std::size_t Slot) {
  const std::size_t first = FirstCheckpoint(Slot);
  const std::size_t end = EndCheckpoint(Slot);
  std::vector<std::uint32_t>& spans = Spans[Slot];
  spans.assign((end - std::min(first, end) + SpanBlocks - 1) / SpanBlocks, 0);
  for (std::size_t block = first; block < end; ++block)
    spans[(block - first) / SpanBlocks] |= Checkpoints[block].Mask & LengthBits;
}

std::size_t TLookupIndex::NextBlockWith(std::size_t Slot, std::size_t Block, std::size_t LastBlock,
                                        std::uint32_t LengthBit) const {
  const std::size_t first = FirstCheckpoint(Slot);
  const std::vector<std::uint32_t>& spans = Spans[Slot];
  while (Block < LastBlock && (BlockMask(Slot, Block) & LengthBit) == 0) {
    ++Block;
    if (Block < first || (Block - first) % SpanBlocks != 0) continue;
    std::size_t span = (Block - first) / SpanBlocks;
    while (span < spans.size() && (spans[span] & LengthBit) == 0) ++span;
    Block = std::min(LastBlock, first + span * SpanBlocks);
  }
  return Block;
}

void TLookupIndex::BuildBeginnings(std::size_t Slot) {
  const std::size_t first = FirstCheckpoint(Slot);
  const std::size_t end = EndCheckpoint(Slot);
  if (end - first < MinTableCheckpoints) return;
  // Beginnings of the letter in order: its second (and third) letter in base 26.
  std::size_t slots = 1;
  for (std::size_t i = 1; i < BeginningLetters; ++i) slots *= 26;
  std::vector<TBeginning>& table = Beginnings[Slot];
  table.reserve(slots + 1);
  std::size_t below = first;
  for (std::size_t beginning = 0; beginning < slots; ++beginning) {
    std::uint64_t key = static_cast<std::uint64_t>('a' + Slot) << 56;
    for (std::size_t i = 1, rest = beginning; i < BeginningLetters; ++i, rest /= 26)
      key |= static_cast<std::uint64_t>('a' + rest % 26) << (56 - 8 * (BeginningLetters - i));
    while (below < end && Checkpoints[below].Key < key) ++below;
    table.push_back({static_cast<std::uint32_t>(below),
                     below < end ? Checkpoints[below].Offset : LetterOffsets[Slot + 1]});
  }
  table.push_back({static_cast<std::uint32_t>(end), LetterOffsets[Slot + 1]});
}

std::size_t TLookupIndex::MemoryUsed() const {
  std::size_t bytes = Checkpoints.capacity() * sizeof(TCheckpoint);
  for (const std::vector<TBeginning>& table : Beginnings)
    bytes += table.capacity() * sizeof(TBeginning);
  for (const std::vector<std::uint32_t>& spans : Spans)
    bytes += spans.capacity() * sizeof(std::uint32_t);
  return bytes;
}

}  // namespace UDict
