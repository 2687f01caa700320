#include <algorithm>
#include <limits>

#include "Letters.h"
#include "dictionary/Entry.h"
#include "dictionary/UDict.h"

namespace UDict {

namespace {

constexpr std::size_t MaxInt32 = std::numeric_limits<std::int32_t>::max();

// Whether an entry begins the words of a first letter: prefix count 0 and a letter after the flag.
bool StartsLetter(std::string_view Entry) {
  return Entry.size() >= 2 && EntryPrefixCount(Entry) == 0 && IsWordLetter(Entry[1]);
}

}  // namespace

void TDic::BuildIndex() {
  LetterIndex.fill(-1);
  MaxWordLength = 0;
  const std::int32_t count = EntryCount();

  char current = 'a';
  char lastIndexed = 'a' - 1;
  for (std::int32_t i = 0; i < count; ++i) {
    const std::string_view entry = WordList[static_cast<std::size_t>(i)];
    if (entry.empty()) continue;

    // The prefix count may exceed the previous word; the length is taken as the entry says.
    const std::size_t length = std::min(EntryPrefixCount(entry) + entry.size() - 1, MaxInt32);
    MaxWordLength = std::max(MaxWordLength, static_cast<std::int32_t>(length));

    if (StartsLetter(entry)) current = entry[1];
    if (current != lastIndexed) {
      if (current > lastIndexed) {
        std::fill(LetterIndex.begin() + LetterSlot(static_cast<char>(lastIndexed + 1)),
                  LetterIndex.begin() + LetterSlot(current) + 1, i);
      }
      lastIndexed = current;
    }
  }
  std::fill(LetterIndex.begin() + LetterSlot(static_cast<char>(lastIndexed + 1)), LetterIndex.end(),
            count);
  // The lookup tables are built letter by letter at the first lookups that need them.
  LookupIndex.Clear();
  IndexDirty = false;
}

}  // namespace UDict
