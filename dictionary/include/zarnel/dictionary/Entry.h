// The word list file, both forms, written once: every other file points here.
//
//   file        := encoded | plain-text          the form is told by the first line's first byte
//   first byte  := the first byte of the file that is not a CR (CRs are dropped as plain-text
//                  lines drop them); encoded when it has bit 0x80 set; plain text when it has not,
//                  and when it is LF or 0x1A or there is none (an empty first line)
//
//   encoded     := line*                         the text is cut at its first NUL
//   line        := entry line-end | entry        (a last line may lack its line end)
//   line-end    := CR LF | LF | CR               read; written: always CR LF
//   entry       := flag tail                     or empty: an empty line, see the load modes
//   flag        := 1 byte: 0x80 the mark (always set when written), 0x40 attribute A,
//                  0x20 attribute B, 0x10 attribute C, 0x0F the kept count (0 to 15)
//   tail        := byte*                         any byte but CR, LF and NUL; 0x1A is a byte
//   word        := the first min(kept, |previous|) bytes of the previous word, then the tail;
//                  the previous word of the first entry is empty, and so is that of an entry
//                  after an empty line
//
// Order and repeats: no word is below the word before, compared as unsigned bytes (a word before
// every longer word that it begins); a word may repeat the one before, which a plain-text read
// never makes. The kept count is the letters shared with the word before, capped at 15, so the
// first entry and every entry that starts a new first letter keep 0, and their tail begins with
// that letter. An encoded save writes the entries as they are held, except empty lines before the
// first entry, which would make the file read as plain text.
//
//   plain-text  := text-line*                    NUL and every other byte is a byte of the text
//   text-line   := byte* (LF | CR LF | end)      a lone CR is dropped, joining its two sides;
//                                                0x1A ends its line, and first in a line the text
//   words       := the runs of ASCII letters of each line, lower-cased (NextTextWord); a list of
//                  them sorted as above, each word once
//
// Load modes. As the game reads (TDic::LoadDic): every line of the encoded form is an entry as it
// stands, and lookups and ranges answer from what is there (UDict.h). By the rules
// (TWordStore::Load, FromBytes, FromText, TLoadMode::Strict): every entry keeps these, checked
// as it is read (EntryRules.h), or the list is refused, naming the first entry that breaks one:
// no empty line; the mark set; kept no more than the previous word's length; a tail of 'a' to 'z'
// alone; no empty word; no word below the one before. TLoadMode::AsTheGame: a list that breaks
// them keeps the words that the game's lookup finds in it. Plain text keeps the rules by how it
// is read, in every mode.
//
// Encoded entries: one word as a flag byte plus the characters in which it differs from the word
// before it in the list, as above.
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
