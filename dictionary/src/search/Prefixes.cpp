// The words that begin a word, and how many words a prefix begins.
#include <algorithm>

#include "zarnel/WordStore.h"

namespace Zarnel {

std::vector<std::string> TWordStore::Prefixes(std::string_view Word) const {
  std::vector<std::string> found;
  const std::size_t longest = std::min(Word.size(), LongestLength());
  for (std::size_t length = 1; length <= longest; ++length) {
    const std::string_view prefix = Word.substr(0, length);
    if (!Contains(prefix)) continue;
    std::string& lower = found.emplace_back(prefix);
    for (char& letter : lower) letter = static_cast<char>(letter | 0x20);
  }
  return found;
}

std::size_t TWordStore::CountWithPrefix(std::string_view Prefix) const {
  // Every entry of a range is a word, and ends with one LF.
  const TWordRange range = WithPrefix(Prefix);
  return static_cast<std::size_t>(std::count(range.First.Current, range.First.Stop, '\n'));
}

}  // namespace Zarnel
