#include "EntryRules.h"

#include <algorithm>

#include "Letters.h"
#include "LineEnds.h"
#include "WordOrder.h"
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

}  // namespace

std::optional<TBrokenRule> FirstBrokenRule(const TWordList& List) {
  // The order is checked in the same pass, on the words decoded as it goes; an entry out of order
  // is named only once every entry keeps the rules of its own bytes.
  std::string word;
  std::optional<std::size_t> firstBelow;
  const char* at = List.Data();
  const char* const end = List.Data() + List.TextBytes();
  for (std::size_t index = 0; index < List.Count(); ++index) {
    const char* const lineEnd = LineEnd(at, end);
    const std::string_view entry(at, static_cast<std::size_t>(lineEnd - at));
    at = AfterBreak(lineEnd);
    if (std::optional<std::string> what = BrokenEntryRule(entry, word.size()))
      return TBrokenRule{index, std::move(*what)};
    const std::size_t kept = EntryPrefixCount(entry);
    const std::string_view tail = entry.substr(1);
    if (!firstBelow && Below(tail, std::string_view(word).substr(kept))) firstBelow = index;
    word.resize(kept);
    word.append(tail);
  }
  if (firstBelow) return TBrokenRule{*firstBelow, "its word is below the word before"};
  return std::nullopt;
}

}  // namespace UDict
