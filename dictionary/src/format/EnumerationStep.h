// One step of the game's enumeration over a letter's entries: TDic::GetNextWord takes it, and so
// does the word store where it keeps the words the game finds in a list that breaks the rules.
#pragma once

#include <string>
#include <string_view>

#include "zarnel/dictionary/Entry.h"

namespace UDict {

enum class TEnumerationStep {
  NoWord,       // the entry gives no word, and is passed over
  Word,         // a word of the range's letters
  PastLetters,  // a word that begins with a byte after the range's last letter: the end
};

// Decodes Entry against Before into Word, the attributes as DecodeEntry leaves them, and tells
// what the enumeration makes of it.
inline TEnumerationStep EnumerateEntry(std::string_view Before, std::string_view Entry,
                                       std::string& Word, char LastLetter, bool& AttrA, bool& AttrB,
                                       bool& AttrC) {
  DecodeEntry(Before, Entry, Word, AttrA, AttrB, AttrC);
  if (Word.empty()) return TEnumerationStep::NoWord;
  if (static_cast<unsigned char>(Word.front()) > static_cast<unsigned char>(LastLetter))
    return TEnumerationStep::PastLetters;
  return TEnumerationStep::Word;
}

}  // namespace UDict
