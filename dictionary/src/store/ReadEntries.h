// The one reader of a word list's bytes: its form told by its first line, and its entries with
// their index made in the buffer the bytes were read into. The game's TDic and the word store read
// every file through it; they differ only in whether the entries are held to the rules.
#pragma once

#include <optional>

#include "EntryRules.h"
#include "IndexBuilder.h"
#include "zarnel/platform/ByteBuffer.h"

namespace UDict {

enum class TEntryCheck {
  AsTheyStand,  // every line of the encoded form an entry as it stands, as the game reads it
  ByTheRules,   // each entry also checked against the rules of EntryRules.h as it is read
};

struct TReadList {
  TIndexedList Entries;
  bool Encoded = false;
  // The first entry that breaks a rule, when they were checked; plain text always keeps them.
  std::optional<TBrokenRule> Broken;
};

// The encoded form's lines as they stand; for plain text its words lower-cased, sorted, each once,
// and compressed. Throws std::bad_alloc, or std::length_error past the store's limits.
TReadList ReadEntries(Platform::TByteBuffer Bytes, TEntryCheck Check);

}  // namespace UDict
