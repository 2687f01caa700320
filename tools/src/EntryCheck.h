// The rules an encoded word list must keep for the store to find every word: each line an entry
// with its mark bit, the first entry and every new first letter at prefix count 0 and a letter
// a to z, no prefix reaching past the word before, and the words in strictly ascending order.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "zarnel/dictionary/WordList.h"

namespace ZarnelDic {

struct TFault {
  std::size_t Line;  // 1-based: entry i is line i + 1
  std::string Problem;
};

// Every broken rule, in line order; a line may break several. Entries are decoded as the store
// decodes them: an entry that decodes to no word (an empty line, say) is passed over, and the
// next entry continues from no word at all. Only the first MaxLines lines are looked at.
std::vector<TFault> FindFaults(const UDict::TWordList& Entries,
                               std::size_t MaxLines = static_cast<std::size_t>(-1));

}  // namespace ZarnelDic
