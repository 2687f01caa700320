// Where a lookup starts decoding: the last checkpoint below the sought word, and the restart at or
// before it.
#include "zarnel/dictionary/LookupIndex.h"

#include <algorithm>

#include "Checkpoints.h"
#include "Letters.h"
#include "LineEnds.h"
#include "zarnel/dictionary/Entry.h"

namespace UDict {

using namespace Checkpoints;

std::int64_t TLookupIndex::CheckpointBelow(const TWordList& List, std::size_t Slot,
                                           std::uint64_t SoughtKey,
                                           std::size_t SoughtLength) const {
  std::size_t low = FirstCheckpoint(Slot);
  std::size_t high = EndCheckpoint(Slot);
  const std::vector<TBeginning>& table = Beginnings[Slot];
  if (!table.empty() && SoughtLength >= BeginningLetters) {
    std::size_t beginning = 0;
    bool letters = true;
    for (std::size_t i = 1; i < BeginningLetters && letters; ++i) {
      const auto letter = static_cast<char>(SoughtKey >> (56 - 8 * i));
      letters = IsWordLetter(letter);
      if (letters) beginning = beginning * 26 + LetterSlot(letter);
    }
    // Every checkpoint before the beginning's slot is below it, those from the next slot's on
    // above Sought.
    if (letters) {
      low = table[beginning].Checkpoint;
      high = table[beginning + 1].Checkpoint;
      // The walk reads the block before the beginning's first checkpoint, or the blocks from it
      // on: the lines about it are asked for with the keys', not once the keys are read.
      const std::size_t from = table[beginning].Offset;
      __builtin_prefetch(List.Data() + from - std::min<std::size_t>(from, 64));
      __builtin_prefetch(List.Data() + from);
    }
  }
  if (low == high) return static_cast<std::int64_t>(low) - 1;
  // The halving's probes lie between the first and the last key: their lines are asked for at
  // once, rather than each after the probe before.
  __builtin_prefetch(&Checkpoints[low]);
  __builtin_prefetch(&Checkpoints[high - 1]);
  // A halving without branches: where the sought key falls among the keys is a guess a branch
  // would often get wrong. The first checkpoint not below it lies in [first, first + count].
  std::size_t first = low;
  for (std::size_t count = high - low; count > 1;) {
    const std::size_t half = count / 2;
    first += static_cast<std::size_t>(Checkpoints[first + half - 1].Key < SoughtKey) * half;
    count -= half;
  }
  first += static_cast<std::size_t>(Checkpoints[first].Key < SoughtKey);
  return static_cast<std::int64_t>(first) - 1;
}

TLookupIndex::TRestart TLookupIndex::RestartAtOrBelow(std::size_t Slot,
                                                      std::int64_t Checkpoint) const {
  const std::int64_t start = Start(Slot);
  for (; Checkpoint >= 0 && Checkpoint * static_cast<std::int64_t>(Interval) > start;
       --Checkpoint) {
    const auto checkpoint = static_cast<std::size_t>(Checkpoint);
    const TCheckpoint& found = Checkpoints[checkpoint];
    if ((found.Mask & RestartBit) == 0) continue;
    TRestart restart{static_cast<std::int32_t>(checkpoint * Interval), found.Offset, {}, 0};
    const std::uint64_t key = found.Key;
    restart.BeforeLength = KeyWord(key, restart.Before).size();
    return restart;
  }
  return {Start(Slot), LetterOffsets[Slot], {}, 0};
}

TLookupIndex::TRestart TLookupIndex::RestartForSearch(const TWordList& List, std::size_t Slot,
                                                      std::int64_t Checkpoint) const {
  if (Checkpoint < 0 || Checkpoint * static_cast<std::int64_t>(Interval) < Start(Slot))
    return RestartAtOrBelow(Slot, Checkpoint);
  const TCheckpoint& found = Checkpoints[static_cast<std::size_t>(Checkpoint)];
  const std::size_t inner = InnerRestart(found.Mask);
  if ((found.Mask & RestartBit) != 0 || inner == 0) return RestartAtOrBelow(Slot, Checkpoint);
  // Every word from the checkpoint to the inner restart has the key, and so is below Sought.
  const char* at = List.Data() + found.Offset;
  const char* const end = List.Data() + List.TextBytes();
  for (std::size_t i = 0; i < inner; ++i) at = AfterBreak(LineEnd(at, end));
  TRestart restart{
      static_cast<std::int32_t>(static_cast<std::size_t>(Checkpoint) * Interval + inner),
      static_cast<std::size_t>(at - List.Data()),
      {},
      0};
  restart.BeforeLength = KeyWord(found.Key, restart.Before).size();
  return restart;
}

void TLookupIndex::DecodeThrough(const TWordList& List, const TRestart& From, std::int32_t Until,
                                 std::string& Word) {
  Word.assign(From.BeforeWord());
  const char* at = List.Data() + From.Offset;
  const char* const end = List.Data() + List.TextBytes();
  for (std::int32_t i = From.Index; i < Until; ++i) {
    const char* const lineEnd = LineEnd(at, end);
    const std::string_view entry(at, static_cast<std::size_t>(lineEnd - at));
    Word.resize(std::min(EntryPrefixCount(entry), Word.size()));
    Word.append(entry.substr(1));
    at = AfterBreak(lineEnd);
  }
}

char TLookupIndex::LetterOf(std::size_t Index) const {
  // The last letter whose first entry is not after it.
  std::size_t slot = 0;
  while (slot + 1 < 26 && Letters[slot + 1] <= static_cast<std::int64_t>(Index)) ++slot;
  return static_cast<char>('a' + slot);
}

std::string TLookupIndex::WordAt(const TWordList& List, std::size_t Index) const {
  const std::size_t slot = LetterSlot(LetterOf(Index));
  std::string word;
  if (Start(slot) < 0 || static_cast<std::size_t>(Start(slot)) > Index) return word;
  // Decoded as the enumeration decodes, from where it enters the letter: that entry keeps nothing
  // of the word before, and an empty entry leaves the empty word to decode the next against.
  TEntryReader reader(List, static_cast<std::size_t>(Start(slot)));
  while (reader.Position() <= Index) {
    const std::string_view entry = reader.Next();
    if (entry.empty()) {
      word.clear();
      continue;
    }
    word.resize(std::min(EntryPrefixCount(entry), word.size()));
    word.append(entry.substr(1));
  }
  return word;
}

}  // namespace UDict
