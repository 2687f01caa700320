// The one lookup, and what the game and the word store ask of it: the game's leaves the
// enumeration's position exactly where the plain scan of a letter's entries leaves it; the store's
// keeps no position and stops at the first word not below the sought one.
#include "zarnel/dictionary/LookupIndex.h"

#include <cstring>

#include "Checkpoints.h"
#include "Letters.h"
#include "LineCursor.h"
#include "LineEnds.h"
#include "zarnel/dictionary/Entry.h"

namespace UDict {

using namespace Checkpoints;

namespace {

// Decoding copies an entry's tail into the word with one fixed-size move when the bytes after the
// tail are there to read and the word has room: tails are short, and a call to copy a handful of
// bytes costs more than the bytes.
constexpr std::size_t FixedCopy = 16;

// The word a walk decodes, entry by entry, on the stack while it is short: a string would fill
// its room before the walk writes it, and check its size at every entry.
class TRoom {
 public:
  char* Data() { return Bytes; }
  // Room for Size bytes.
  void Reserve(std::size_t Size) {
    if (Size > Capacity) Grow(Size);
  }

 private:
  void Grow(std::size_t Size) {
    if (Bytes == Local.data()) Spill.assign(Local.data(), Capacity);
    Spill.resize(2 * Size);
    Bytes = Spill.data();
    Capacity = Spill.size();
  }

  std::array<char, 256> Local;
  std::string Spill;
  char* Bytes = Local.data();
  std::size_t Capacity = Local.size();
};

// A letter of the sought word as the store's words have it: folded, an ASCII letter is lower-cased
// by setting bit 0x20.
template <bool Fold>
char AsStored(char Letter) {
  if constexpr (Fold) return static_cast<char>(Letter | 0x20);
  return Letter;
}

template <bool Fold>
std::uint64_t SoughtKey(std::string_view Word) {
  if constexpr (!Fold) return WordKey(Word);
  const std::size_t letters = std::min<std::size_t>(Word.size(), 8);
  const std::uint64_t present = letters == 0 ? 0 : ~std::uint64_t{0} << (8 * (8 - letters));
  return WordKey(Word) | (present & 0x2020202020202020);
}

// How many first bytes of Stored agree with those of Word, as sought.
template <bool Fold>
std::size_t Agreeing(std::string_view Stored, std::string_view Word) {
  const std::size_t limit = std::min(Stored.size(), Word.size());
  std::size_t shared = 0;
  while (shared < limit && Stored[shared] == AsStored<Fold>(Word[shared])) ++shared;
  return shared;
}

}  // namespace

// Inlined into its one caller each, so that what the caller asks for is known where it walks: the
// store's lookup, which decodes nothing, then carries no room from entry to entry.
template <bool Fold, bool ByLength>
[[gnu::always_inline]] inline TLookupIndex::TStop TLookupIndex::Walk(const TWordList& List,
                                                                     std::size_t Slot,
                                                                     std::string_view Word,
                                                                     std::size_t Length,
                                                                     std::string* Before) const {
  const std::int32_t start = Start(Slot);
  const std::int32_t limit = Limit(Slot);
  // The scan cannot stop before a word below the sought one, so it may as well start there.
  TRestart from =
      RestartForSearch(List, Slot, CheckpointBelow(List, Slot, SoughtKey<Fold>(Word), Word.size()));
  // The entries are read one after another, each found from the one before; asking for the rest
  // of the block now lets memory deliver its parts at once.
  for (const std::size_t ahead : {std::size_t{64}, std::size_t{128}})
    if (from.Offset + ahead < List.TextBytes())
      __builtin_prefetch(List.Data() + from.Offset + ahead);
  std::int32_t i = from.Index;
  // The word before entry i is the first `size` bytes of the room, when the caller asks for it.
  const bool decode = Before != nullptr;
  TRoom room;
  const auto restartFrom = [&](const TRestart& Restart) {
    if (decode) std::memcpy(room.Data(), Restart.Before.data(), Restart.Before.size());
  };
  restartFrom(from);
  std::size_t size = from.BeforeLength;
  // The entry decoded against a key alone, whose word before it is not at hand.
  std::int32_t restartedAt = i == start ? -1 : i;
  const char* const text = List.Data();
  const char* const textEnd = text + List.TextBytes();
  const char* at = text + from.Offset;
  TLineCursor lines(at, textEnd);
  unsigned char lastFlag = 0;
  // An entry read and passed: it becomes the word before the next.
  // The next entry, decoded as far as its place in the walk: every entry of a letter that the
  // index covers holds its flag byte.
  struct TEntry {
    const char* Start;
    unsigned char Flag;
    const char* Tail;
    std::size_t TailSize;
    std::size_t Kept;
  };
  const auto next = [&]() -> TEntry {
    const char* const entry = at;
    const char* const lineEnd = lines.NextBreak();
    at = AfterBreak(lineEnd);
    const auto flag = static_cast<unsigned char>(*entry);
    return {entry, flag, entry + 1, static_cast<std::size_t>(lineEnd - entry - 1),
            std::min<std::size_t>(flag & PrefixCountMask, size)};
  };
  const auto pass = [&](const TEntry& Entry) {
    if constexpr (ByLength) lastFlag = Entry.Flag;
    size = Entry.Kept + Entry.TailSize;
    if (!decode) return;
    room.Reserve(size + FixedCopy);
    char* const into = room.Data() + Entry.Kept;
    if (Entry.TailSize <= FixedCopy &&
        textEnd - Entry.Tail >= static_cast<std::ptrdiff_t>(FixedCopy))
      std::memcpy(into, Entry.Tail, FixedCopy);
    else
      std::memcpy(into, Entry.Tail, Entry.TailSize);
  };
  const auto stop = [&](std::int32_t Index, const char* Entry, bool Equal) -> TStop {
    if (decode) Before->assign(room.Data(), size);
    return {Index, static_cast<std::size_t>(Entry - text), Equal,
            size,  Index == limit || Index != restartedAt, lastFlag};
  };

  // While the word before i is below the sought one, `shared` is how many of its first letters
  // agree with it; an entry that keeps more than that many is below it too, with no comparing.
  std::size_t shared = Agreeing<Fold>(from.BeforeWord(), Word);
  for (;; ++i) {
    if (i == limit) return stop(limit, at, false);
    const TEntry entry = next();
    if (entry.Kept <= shared) {
      const std::string_view rest = Word.substr(entry.Kept);
      const std::size_t agree = Agreeing<Fold>(std::string_view(entry.Tail, entry.TailSize), rest);
      shared = entry.Kept + agree;
      const bool differs = agree < entry.TailSize && agree < rest.size();
      const bool below = differs ? static_cast<unsigned char>(entry.Tail[agree]) <
                                       static_cast<unsigned char>(AsStored<Fold>(rest[agree]))
                                 : entry.TailSize < rest.size();
      if (!below) {
        if (!ByLength || entry.Kept + entry.TailSize == Length)
          return stop(i, entry.Start, !differs && entry.TailSize == rest.size());
        pass(entry);
        ++i;
        break;
      }
    }
    pass(entry);
  }

  // Past the sought word every word is not below it, and only lengths matter. Blocks without a
  // word of the length are passed over, the rest of the block the walk passed it in too.
  const auto lastBlock = static_cast<std::size_t>(limit - 1) / Interval;
  const std::uint32_t lengthBit = LengthBit(Length);
  bool justPassed = true;
  for (;; ++i) {
    if ((justPassed || static_cast<std::size_t>(i) % Interval == 0) && i < limit) {
      justPassed = false;
      // From the last restart before the next block that has a word of the length.
      const auto current = static_cast<std::size_t>(i) / Interval;
      std::size_t block = NextBlockWith(Slot, current, lastBlock, lengthBit);
      while (block > current && (Checkpoints[block].Mask & RestartBit) == 0) --block;
      if (block > current) {
        from = RestartAtOrBelow(Slot, static_cast<std::int64_t>(block));
        i = from.Index;
        at = text + from.Offset;
        lines.MoveTo(at);
        restartFrom(from);
        size = from.BeforeLength;
        restartedAt = i;
      }
    }
    if (i == limit) return stop(limit, at, false);
    const TEntry entry = next();
    if (entry.Kept + entry.TailSize == Length) return stop(i, entry.Start, false);
    pass(entry);
  }
}

bool TLookupIndex::Search(const TWordList& List, char Letter, std::string_view Sought,
                          std::size_t Length, TScanPosition Position) const {
  const std::size_t slot = LetterSlot(Letter);
  std::string& word = Position.PrevWord;
  word.clear();
  Position.CurWord.clear();
  if (Start(slot) == Limit(slot)) {
    Position.CurIndex = Start(slot);
    return false;
  }
  const TStop stop = Walk<false, true>(List, slot, Sought, Length, &word);
  Position.CurIndex = stop.Index;
  if (stop.Index == Limit(slot)) {
    Position.AttrA = (stop.LastFlag & AttrABit) != 0;
    Position.AttrB = (stop.LastFlag & AttrBBit) != 0;
    Position.AttrC = (stop.LastFlag & AttrCBit) != 0;
    return false;
  }
  // A key gave the word's beginning only; the word before comes from an earlier restart.
  if (!stop.BeforeKnown)
    DecodeThrough(List,
                  RestartAtOrBelow(slot, static_cast<std::int64_t>(stop.Index / Interval) - 1),
                  stop.Index, word);
  const char* const entry = List.Data() + stop.Offset;
  DecodeEntry(word,
              std::string_view(entry, static_cast<std::size_t>(
                                          LineEnd(entry, List.Data() + List.TextBytes()) - entry)),
              Position.CurWord, Position.AttrA, Position.AttrB, Position.AttrC);
  return stop.Equal;
}

int TLookupIndex::FindFlag(const TWordList& List, char Letter,
                           std::string_view Sought) const noexcept {
  const TStop found =
      Walk<true, false>(List, LetterSlot(AsStored<true>(Letter)), Sought, 0, nullptr);
  return found.Equal ? static_cast<unsigned char>(List.Data()[found.Offset]) : -1;
}

std::size_t TLookupIndex::LowerBound(const TWordList& List, char Letter, std::string_view Sought,
                                     std::string& Word) const {
  const std::size_t slot = LetterSlot(Letter);
  const TStop found = Walk<false, false>(List, slot, Sought, 0, &Word);
  if (found.Offset == LetterOffsets[slot + 1]) {
    Word.clear();
    return found.Offset;
  }
  // The entry decodes against the word before as far as it keeps it, a key's beginning included.
  const char* const entry = List.Data() + found.Offset;
  const std::size_t kept =
      std::min(EntryPrefixCount(std::string_view(entry, 1)), found.BeforeLength);
  const char* const end = LineEnd(entry, List.Data() + List.TextBytes());
  Word.resize(kept);
  Word.append(entry + 1, end);
  return found.Offset;
}

}  // namespace UDict
