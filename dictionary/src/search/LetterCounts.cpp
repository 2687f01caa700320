/*
 * Counts the given letters and blanks once, then tests each word by spending a copy of those
 * counts, so a test leaves the object unchanged.
 */
#include "LetterCounts.h"

#include <algorithm>
#include <limits>
#include <string>

#include "zarnel/WordStore.h"

namespace Zarnel::Detail {

TLetterCounts::TLetterCounts(std::string_view Letters) : Count(Letters.size()) {
  for (std::size_t at = 0; at < Letters.size(); ++at) {
    const auto lower = static_cast<char>(Letters[at] | 0x20);
    if (Letters[at] == '?') {
      ++Blanks;
      // A blank can stand for any first letter, so the bounds open fully, and later letters cannot
      // narrow them.
      Lowest = 'a';
      Highest = 'z';
    } else if (lower >= 'a' && lower <= 'z') {
      std::uint8_t& held = Held[static_cast<std::size_t>(lower - 'a')];
      // More of one letter than a word could ever use would need a wider count.
      if (held == std::numeric_limits<std::uint8_t>::max())
        throw EPatternError(
            at, "Bad letters \"" + std::string(Letters) + "\": more than 255 '" + lower + "'");
      ++held;
      Lowest = std::min(Lowest, lower);
      Highest = std::max(Highest, lower);
    } else {
      throw EPatternError(at, "Bad letters \"" + std::string(Letters) + "\": position " +
                                  std::to_string(at + 1) +
                                  " holds a byte that is neither a letter nor '?'");
    }
  }
}

std::size_t TLetterCounts::Refusal(std::string_view Word) const {
  std::array<std::uint8_t, 26> left = Held;
  std::size_t blanks = Blanks;
  for (std::size_t at = 0; at < Word.size(); ++at) {
    // Word must hold only 'a' to 'z': the index is not checked.
    std::uint8_t& held = left[static_cast<std::size_t>(Word[at] - 'a')];
    if (held > 0) {
      --held;
    } else if (blanks > 0) {
      --blanks;
    } else {
      // The one-based position leaves 0 to mean accepted; with "ab?", "abba" spends a, b and the
      // blank, then returns 4, which refuses every word beginning "abba".
      return at + 1;
    }
  }
  return 0;
}

}  // namespace Zarnel::Detail
