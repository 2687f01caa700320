#include "GameFinds.h"

#include <algorithm>
#include <array>
#include <string>
#include <utility>
#include <vector>

#include "EnumerationStep.h"
#include "Letters.h"
#include "zarnel/dictionary/Entry.h"
#include "zarnel/platform/ByteBuffer.h"

namespace UDict {

namespace {

// A range holds lengths of 8 bits: longer words are never found.
constexpr std::size_t LongestFound = 255;

struct TFound {
  std::string Word;
  unsigned char Flag;
};

bool AllWordLetters(std::string_view Word) {
  return std::all_of(Word.begin(), Word.end(), IsWordLetter);
}

// The game looks a word up by enumerating its letter's words of its length, from the letter's
// first entry, until one is not below it: it finds a word when no word of that length before it
// is above it. The enumeration (EnumerationStep.h) ends at the letter's end or at a word that
// begins with a later byte.
void AddFoundOfLetter(const TWordList& List, const TLetterIndex& Letters, char Letter,
                      std::vector<TFound>& Found) {
  const std::size_t slot = LetterSlot(Letter);
  const std::int64_t start = Letters[slot];
  const std::int64_t limit = std::min<std::int64_t>(Letters[slot + 1], std::int64_t(List.Count()));
  if (start < 0 || start >= limit) return;
  std::array<std::string, LongestFound + 1> highest;
  std::array<bool, LongestFound + 1> seen{};
  const std::size_t firstFound = Found.size();
  std::string before;
  std::string word;
  TEntryReader reader(List, static_cast<std::size_t>(start));
  for (std::int64_t i = start; i < limit; ++i) {
    const std::string_view entry = reader.Next();
    bool attrA = false, attrB = false, attrC = false;
    const TEnumerationStep step = EnumerateEntry(before, entry, word, Letter, attrA, attrB, attrC);
    before.swap(word);
    if (step == TEnumerationStep::NoWord) continue;
    if (step == TEnumerationStep::PastLetters) break;
    const std::size_t length = before.size();
    if (length > LongestFound || (seen[length] && before <= highest[length])) continue;
    seen[length] = true;
    highest[length] = before;
    if (before.front() == Letter && AllWordLetters(before))
      Found.push_back({before, static_cast<unsigned char>(entry.front())});
  }
  std::sort(Found.begin() + static_cast<std::ptrdiff_t>(firstFound), Found.end(),
            [](const TFound& A, const TFound& B) { return A.Word < B.Word; });
}

}  // namespace

TIndexedList EntriesTheGameFinds(TIndexedList Read) {
  TLetterIndex letters{};
  std::int32_t longest = 0;
  TLookupIndex ignored;
  Read.Index.Finish(Read.List, letters, longest, ignored);
  std::vector<TFound> found;
  for (char letter = 'a'; letter <= 'z'; ++letter)
    AddFoundOfLetter(Read.List, letters, letter, found);
  Read.List.Clear();
  std::string text;
  std::string_view before;
  for (const TFound& each : found) {
    text += EncodeEntry(before, each.Word, (each.Flag & AttrABit) != 0, (each.Flag & AttrBBit) != 0,
                        (each.Flag & AttrCBit) != 0);
    text += '\n';
    before = each.Word;
  }
  return IndexLines(Platform::TByteBuffer(text));
}

}  // namespace UDict
