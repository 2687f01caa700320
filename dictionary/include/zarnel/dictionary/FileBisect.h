// One lookup in an encoded word list's bytes where they lie, as a sorted text is bisected: no
// load, no index, and only a few of the list's lines read.
//
// An entry whose kept count is 0 decodes without the word before, so those lines are points a
// bisection can land on. Between the last of them below the sought word and the first not below
// it, every word begins with the same letter; there an entry that keeps 1 letter decodes from
// that letter alone, and so on, one letter a step, until two neighbouring lines are left.
//
// The answer is the one the game's lookup gives on the loaded list when the list keeps the
// entry rules (zarnel/dictionary/Entry.h). Every byte the search reads is held to them; where
// one breaks them, or where the bytes are no encoded list, there is no answer and the caller
// loads the list instead, which answers as the game does and tells what it tells. What the search
// does not read it does not judge, but for the NUL that ends the text wherever it stands: a list
// broken only elsewhere is answered as the sound list it would be.
#pragma once

#include "zarnel/Export.h"

#include <optional>
#include <string_view>

namespace UDict {

struct TBisectAnswer {
  bool Found = false;
  // The attributes of the word's first entry, when found.
  bool AttrA = false;
  bool AttrB = false;
  bool AttrC = false;
};

// Whether Word, of either case, is in the encoded list Text, found as TDic::LookupWord finds it
// on the list loaded with AcceptAnyWord false; none where the search met no sound encoded list.
ZARNEL_API std::optional<TBisectAnswer> BisectEncodedList(std::string_view Text,
                                                          std::string_view Word);

}  // namespace UDict
