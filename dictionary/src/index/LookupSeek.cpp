// The word store's lookup: from the last restart below the sought word up to the first word not
// below it, comparing as it goes instead of decoding each word, and stopping there, since the
// store keeps no position to leave as the plain scan would.
#include <string>

#include "Checkpoints.h"
#include "Letters.h"
#include "LineEnds.h"
#include "zarnel/dictionary/Entry.h"
#include "zarnel/dictionary/LookupIndex.h"

namespace UDict {

using namespace Checkpoints;

namespace {

// A letter of the sought word lower-cased: it is an ASCII letter, so setting bit 0x20 does it.
char Folded(char Letter) {
  return static_cast<char>(Letter | 0x20);
}

std::uint64_t FoldedKey(std::string_view Sought) {
  const std::size_t letters = std::min<std::size_t>(Sought.size(), 8);
  const std::uint64_t present = letters == 0 ? 0 : ~std::uint64_t{0} << (8 * (8 - letters));
  return WordKey(Sought) | (present & 0x2020202020202020);
}

// How many first bytes of Stored agree with those of Sought, folded.
std::size_t AgreeingLetters(std::string_view Stored, std::string_view Sought) {
  const std::size_t limit = std::min(Stored.size(), Sought.size());
  std::size_t shared = 0;
  while (shared < limit && Stored[shared] == Folded(Sought[shared])) ++shared;
  return shared;
}

}  // namespace

TLookupIndex::TSeek TLookupIndex::Seek(const TWordList& List, std::size_t Slot,
                                       std::string_view Sought, std::string* Word) const {
  const std::int64_t below = CheckpointBelow(Slot, FoldedKey(Sought), Sought.size());
  const TRestart from = RestartForSearch(List, Slot, below);
  const char* const text = List.Data();
  const char* const textEnd = text + List.TextBytes();
  const char* const letterEnd = text + LetterOffsets[Slot + 1];
  const char* at = text + from.Offset;
  if (Word != nullptr) Word->assign(from.BeforeWord());
  // The word before the entry at `at` is below Sought and agrees with it in its first `shared`
  // letters; `size` is its length. The restart's word is a beginning of the restarting entry's
  // word, which is below Sought, so it is below it too.
  std::size_t size = from.BeforeLength;
  std::size_t shared = AgreeingLetters(from.BeforeWord(), Sought);
  // The entries are read one after another, each found from the one before; asking for the rest
  // of the block now lets memory deliver its parts at once.
  for (const std::size_t ahead : {std::size_t{64}, std::size_t{128}})
    if (from.Offset + ahead < List.TextBytes()) __builtin_prefetch(at + ahead);
  for (const char* next = at; at != letterEnd; at = next) {
    const char* const lineEnd = LineEnd(at, textEnd);
    next = AfterBreak(lineEnd);
    const std::string_view entry(at, static_cast<std::size_t>(lineEnd - at));
    const std::size_t kept = std::min(EntryPrefixCount(entry), size);
    const std::string_view tail = entry.substr(1);
    if (Word != nullptr) {
      Word->resize(kept);
      Word->append(tail);
    }
    size = kept + tail.size();
    const auto offset = static_cast<std::size_t>(at - text);
    // A word that keeps more letters of the word before than that one shares with Sought differs
    // from Sought where that one did, and is below it too. Otherwise its first `kept` letters are
    // Sought's, and the rest decides.
    if (kept > shared) continue;
    const std::string_view rest = Sought.substr(kept);
    const std::size_t agree = AgreeingLetters(tail, rest);
    if (agree == tail.size() && agree == rest.size()) return {offset, true};
    const bool passed =
        agree == rest.size() ||
        (agree < tail.size() &&
         static_cast<unsigned char>(tail[agree]) > static_cast<unsigned char>(Folded(rest[agree])));
    if (passed) return {offset, false};
    shared = kept + agree;
  }
  return {LetterOffsets[Slot + 1], false};
}

int TLookupIndex::FindFlag(const TWordList& List, char Letter,
                           std::string_view Sought) const noexcept {
  const TSeek found = Seek(List, LetterSlot(Folded(Letter)), Sought, nullptr);
  return found.Equal ? static_cast<unsigned char>(List.Data()[found.Offset]) : -1;
}

std::size_t TLookupIndex::LowerBound(const TWordList& List, char Letter, std::string_view Sought,
                                     std::string& Word) const {
  const TSeek found = Seek(List, LetterSlot(Letter), Sought, &Word);
  if (found.Offset == LetterOffsets[LetterSlot(Letter) + 1]) Word.clear();
  return found.Offset;
}

}  // namespace UDict
