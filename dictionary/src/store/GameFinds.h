// The words that the game's lookup finds in a list read as the game reads it, whose entries may
// break the store's rules: a store of them answers every word as the game does.
#pragma once

#include "IndexBuilder.h"

namespace UDict {

// Read's list as entries that keep the rules: a word the game finds, with the attributes that its
// lookup gives, and no other. Throws std::bad_alloc.
TIndexedList EntriesTheGameFinds(TIndexedList Read);

}  // namespace UDict
