// The game's lookup: the plain scan of a letter's entries, from a checkpoint, leaving the
// enumeration's position exactly where that scan leaves it.
#include "zarnel/dictionary/LookupIndex.h"

#include <cstring>

#include "Checkpoints.h"
#include "Letters.h"
#include "LineEnds.h"
#include "zarnel/dictionary/Entry.h"

namespace UDict {

using namespace Checkpoints;

namespace {

// Decoding copies an entry's tail into the word with one fixed-size move when the bytes after the
// tail are there to read and the word has room: tails are short, and a call to copy a handful of
// bytes costs more than the bytes.
constexpr std::size_t FixedCopy = 16;
// Room the word is given when decoding starts, so that growing it is rare: every growth fills the
// new room and costs a guess that goes wrong.
constexpr std::size_t WordRoom = 64;

}  // namespace

bool TLookupIndex::Search(const TWordList& List, char Letter, std::string_view Sought,
                          std::size_t Length, TScanPosition Position) const {
  const std::size_t slot = LetterSlot(Letter);
  const std::int32_t start = Start(slot);
  const std::int32_t limit = Limit(slot);
  // The word before entry i is the first `size` bytes of `word`; the bytes after them are room
  // kept from entry to entry, so that decoding an entry copies only the entry's own bytes.
  std::string& word = Position.PrevWord;
  word.clear();
  Position.CurWord.clear();
  if (start == limit) {
    Position.CurIndex = start;
    return false;
  }

  // The scan cannot stop before a word below Sought, so it may as well start there.
  TRestart from =
      RestartForSearch(List, slot, CheckpointBelow(slot, WordKey(Sought), Sought.size()));
  // The entries are read one after another, each found from the one before; asking for the rest
  // of the block now lets memory deliver its parts at once.
  for (const std::size_t ahead : {std::size_t{64}, std::size_t{128}})
    if (from.Offset + ahead < List.TextBytes())
      __builtin_prefetch(List.Data() + from.Offset + ahead);
  std::int32_t i = from.Index;
  word.assign(from.BeforeWord());
  std::size_t size = word.size();
  word.resize(WordRoom);
  // The entry decoded against a key alone, whose word before it is not at hand.
  std::int32_t restartedAt = i == start ? -1 : i;
  const char* const text = List.Data();
  const char* const textEnd = text + List.TextBytes();
  const char* at = text + from.Offset;
  const auto lastBlock = static_cast<std::size_t>(limit - 1) / Interval;
  const std::uint32_t lengthBit = LengthBit(Length);
  unsigned char lastFlag = 0;

  // While the word before i is below Sought, `shared` is how many of its first letters agree with
  // Sought; an entry that keeps more than that many is below Sought too, with no comparing.
  // Once a word is not below Sought, every later one is not either and only lengths matter.
  std::size_t shared = CommonPrefix(from.BeforeWord(), Sought);
  bool passed = false;
  // Where the search passes Sought, the rest of a block without a word of the length is passed
  // over as a whole block is.
  bool justPassed = false;
  for (;; ++i) {
    if (passed && (justPassed || static_cast<std::size_t>(i) % Interval == 0) && i < limit) {
      justPassed = false;
      // Blocks without a word of the length are passed over, from the last restart before the
      // next block that has one.
      const auto current = static_cast<std::size_t>(i) / Interval;
      std::size_t block = current;
      while (block < lastBlock && (BlockMask(slot, block) & lengthBit) == 0) ++block;
      while (block > current && (Checkpoints[block].Mask & RestartBit) == 0) --block;
      if (block > current) {
        from = RestartAtOrBelow(slot, static_cast<std::int64_t>(block));
        i = from.Index;
        at = text + from.Offset;
        word.assign(from.BeforeWord());
        size = word.size();
        word.resize(WordRoom);
        restartedAt = i;
      }
    }
    if (i == limit) {
      word.resize(size);
      Position.AttrA = (lastFlag & AttrABit) != 0;
      Position.AttrB = (lastFlag & AttrBBit) != 0;
      Position.AttrC = (lastFlag & AttrCBit) != 0;
      Position.CurIndex = limit;
      return false;
    }

    const char* const lineEnd = LineEnd(at, textEnd);
    const std::string_view entry(at, static_cast<std::size_t>(lineEnd - at));
    at = AfterBreak(lineEnd);
    const std::size_t kept = std::min(EntryPrefixCount(entry), size);
    const std::string_view tail = entry.substr(1);
    bool below = !passed;
    bool equal = false;
    if (!passed && kept <= shared) {
      const std::string_view rest = Sought.substr(kept);
      const std::size_t agree = CommonPrefix(tail, rest);
      shared = kept + agree;
      equal = agree == tail.size() && agree == rest.size();
      below =
          agree < tail.size() && agree < rest.size()
              ? static_cast<unsigned char>(tail[agree]) < static_cast<unsigned char>(rest[agree])
              : tail.size() < rest.size();
      passed = !below;
      justPassed = passed;
    }
    if (!below && kept + tail.size() == Length) {
      if (i == restartedAt) {
        // The key gave the word's beginning only; the word before comes from an earlier restart.
        DecodeThrough(List, RestartAtOrBelow(slot, static_cast<std::int64_t>(i / Interval) - 1), i,
                      word);
      } else {
        word.resize(size);
      }
      DecodeEntry(word, entry, Position.CurWord, Position.AttrA, Position.AttrB, Position.AttrC);
      Position.CurIndex = i;
      return equal;
    }
    lastFlag = static_cast<unsigned char>(entry.front());
    size = kept + tail.size();
    if (word.size() < size + FixedCopy) word.resize(size + FixedCopy);
    char* const into = word.data() + kept;
    if (tail.size() <= FixedCopy && textEnd - tail.data() >= static_cast<std::ptrdiff_t>(FixedCopy))
      std::memcpy(into, tail.data(), FixedCopy);
    else
      std::memcpy(into, tail.data(), tail.size());
  }
}

}  // namespace UDict
