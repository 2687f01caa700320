// The rules a word store holds its encoded entries to, beyond what the game's store reads: every
// word it delivers must be one a lookup can find and a range can bound.
#pragma once

#include <cstddef>
#include <optional>
#include <string>

#include "zarnel/dictionary/WordList.h"

namespace UDict {

// The first entry of List that breaks a rule, with what is wrong with it, or none. Each entry
// begins with a flag byte with its top bit set, keeps no more letters than the word before has,
// and adds only 'a'..'z' to them; no word is empty or below the word before. An entry that breaks
// one of the rules of its own bytes is named before any that is out of order. A list that keeps
// them has every letter's words together from the letter's first entry on, as the lookup index
// needs.
struct TBrokenRule {
  std::size_t Entry;
  std::string What;
};
std::optional<TBrokenRule> FirstBrokenRule(const TWordList& List);

}  // namespace UDict
