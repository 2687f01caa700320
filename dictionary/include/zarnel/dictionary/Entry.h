// Encoded entries: one word as a flag byte plus the characters in which it differs from the word
// before it in the list.
//
// Flag byte: bit 0x80 always set, 0x40 AttrA, 0x20 AttrB, 0x10 AttrC, low four bits the count of
// leading characters shared with the previous word (0 to 15). The rest of the entry is the word
// from that count on.
#pragma once

#include "zarnel/Export.h"

#include <cstddef>
#include <string>
#include <string_view>

namespace UDict {

inline constexpr unsigned char EntryMarkBit = 0x80;
inline constexpr unsigned char AttrABit = 0x40;
inline constexpr unsigned char AttrBBit = 0x20;
inline constexpr unsigned char AttrCBit = 0x10;
inline constexpr unsigned char PrefixCountMask = 0x0F;
// The 4-bit count caps sharing; longer common prefixes repeat their tail in the entry.
inline constexpr std::size_t MaxPrefixCount = 15;

// The entry of Word after PrevWord. Words longer than 15 characters that equal PrevWord still
// carry their tail, so such repeats survive as separate entries.
ZARNEL_API std::string EncodeEntry(std::string_view PrevWord, std::string_view Word, bool AttrA,
                                   bool AttrB, bool AttrC);

// The word of Entry after PrevWord: the first prefix-count characters of PrevWord (all of it when
// shorter) followed by the entry's bytes after the flag byte. Word must not be PrevWord itself.
// An empty Entry is no entry: Word becomes empty and the attributes are left unchanged.
ZARNEL_API void DecodeEntry(std::string_view PrevWord, std::string_view Entry, std::string& Word,
                            bool& AttrA, bool& AttrB, bool& AttrC);

// The prefix count of a non-empty entry.
inline std::size_t EntryPrefixCount(std::string_view Entry) {
  return static_cast<unsigned char>(Entry.front()) & PrefixCountMask;
}

}  // namespace UDict
