#include "EntryRules.h"

#include <algorithm>

#include "Letters.h"
#include "LineEnds.h"
#include "zarnel/dictionary/Entry.h"

namespace UDict {

namespace {

// The rules that each entry keeps on its own, given the length of the word before it.
std::optional<std::string> BrokenEntryRule(std::string_view Entry, std::size_t BeforeLength) {
  if (Entry.empty()) return "an empty line";
  if ((static_cast<unsigned char>(Entry.front()) & EntryMarkBit) == 0)
    return "its first byte has no top bit";
  if (EntryPrefixCount(Entry) > BeforeLength)
    return "it keeps more letters than the word before has";
  if (!std::all_of(Entry.begin() + 1, Entry.end(), IsWordLetter))
    return "it holds a byte that is no letter a to z";
  if (EntryPrefixCount(Entry) + Entry.size() == 1) return "its word is empty";
  return std::nullopt;
}

// The first entry whose word is below the one before: found only once a letter's checkpoints
// refused its entries, by decoding the whole list.
TBrokenRule FirstOutOfOrder(const TWordList& List) {
  std::string before;
  std::string word;
  bool a = false;
  bool b = false;
  bool c = false;
  for (TEntryReader reader(List, 0); reader.Position() < List.Count();) {
    const std::size_t index = reader.Position();
    DecodeEntry(before, reader.Next(), word, a, b, c);
    if (word < before) return {index, "its word is below the word before"};
    before.swap(word);
  }
  // A letter refused for a word that begins with another letter breaks the order somewhere; the
  // loop finds it. Should it not, the list's first entry is named.
  return {0, "its words are out of order"};
}

}  // namespace

void PrepareEveryLetter(const TWordList& List, const TLetterIndex& Letters, TLookupIndex& Index) {
  for (char letter = 'a'; letter <= 'z'; ++letter) Index.Prepare(List, Letters, letter);
}

std::optional<TBrokenRule> FirstBrokenRule(const TWordList& List, const TLetterIndex& Letters,
                                           TLookupIndex& Index) {
  std::size_t beforeLength = 0;
  const char* at = List.Data();
  const char* const end = List.Data() + List.TextBytes();
  for (std::size_t index = 0; index < List.Count(); ++index) {
    const char* const lineEnd = LineEnd(at, end);
    const std::string_view entry(at, static_cast<std::size_t>(lineEnd - at));
    at = AfterBreak(lineEnd);
    if (std::optional<std::string> what = BrokenEntryRule(entry, beforeLength))
      return TBrokenRule{index, std::move(*what)};
    beforeLength = EntryPrefixCount(entry) + entry.size() - 1;
  }
  PrepareEveryLetter(List, Letters, Index);
  for (char letter = 'a'; letter <= 'z'; ++letter)
    if (!Index.Covers(List, Letters, letter)) return FirstOutOfOrder(List);
  return std::nullopt;
}

}  // namespace UDict
