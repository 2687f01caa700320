// The rules a word store holds its encoded entries to, beyond what the game's store reads: every
// word it delivers must be one a lookup can find and a range can bound.
#pragma once

#include <cstddef>
#include <optional>
#include <string>

#include "zarnel/dictionary/LookupIndex.h"
#include "zarnel/dictionary/WordList.h"

namespace UDict {

// The first entry of List that breaks a rule, with what is wrong with it, or none. Each entry
// begins with a flag byte with its top bit set, keeps no more letters than the word before has,
// and adds only 'a'..'z' to them; no word is empty or below the word before. Builds every
// letter's checkpoints of Index, which checks the order as it goes.
struct TBrokenRule {
  std::size_t Entry;
  std::string What;
};
std::optional<TBrokenRule> FirstBrokenRule(const TWordList& List, const TLetterIndex& Letters,
                                           TLookupIndex& Index);

// Builds every letter's checkpoints of Index, for a list that keeps the rules by its making.
void PrepareEveryLetter(const TWordList& List, const TLetterIndex& Letters, TLookupIndex& Index);

}  // namespace UDict
