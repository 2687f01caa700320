/*
 * Stores a word as a flag byte, holding attributes and the count of letters shared with the word
 * before, then the remaining letters. Decoding needs that same previous word, so entries are
 * decoded in order.
 */
#include "zarnel/dictionary/Entry.h"

#include <algorithm>

namespace UDict {

std::string EncodeEntry(std::string_view PrevWord, std::string_view Word, bool AttrA, bool AttrB,
                        bool AttrC) {
  // Capped to fit the flag byte; further shared letters stay in the tail.
  const std::size_t limit = std::min({PrevWord.size(), Word.size(), MaxPrefixCount});
  std::size_t shared = 0;
  while (shared < limit && Word[shared] == PrevWord[shared]) ++shared;

  unsigned flag = EntryMarkBit | shared;
  if (AttrA) flag |= AttrABit;
  if (AttrB) flag |= AttrBBit;
  if (AttrC) flag |= AttrCBit;

  std::string entry(1, static_cast<char>(flag));
  entry.append(Word.substr(shared));
  return entry;
}

void DecodeEntry(std::string_view PrevWord, std::string_view Entry, std::string& Word, bool& AttrA,
                 bool& AttrB, bool& AttrC) {
  Word.clear();
  // The attributes keep their earlier values here.
  if (Entry.empty()) return;
  const auto flag = static_cast<unsigned char>(Entry.front());
  Word.assign(PrevWord.substr(0, EntryPrefixCount(Entry)));
  Word.append(Entry.substr(1));
  AttrA = (flag & AttrABit) != 0;
  AttrB = (flag & AttrBBit) != 0;
  AttrC = (flag & AttrCBit) != 0;
}

}  // namespace UDict
