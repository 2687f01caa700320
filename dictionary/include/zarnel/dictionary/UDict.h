// The word store: a list of encoded entries in ascending word order, an index of where each first
// letter's entries begin, a range of first letters and lengths to enumerate, and word lookup.
//
// Lists that break the ordering and entry rules (say, an encoded file made elsewhere) are indexed
// and enumerated from what is there; nothing outside WordList or LetterIndex is ever read or
// written:
// - BuildIndex passes over an empty entry. Only an entry with prefix count 0 whose second byte is
//   'a'..'z' starts a new first letter; every other entry (a first entry with a prefix count above
//   0, a one-byte or a non-letter entry of prefix count 0) counts as a word of the current letter.
//   Out of order letters are indexed as met, so a letter's slot may point past later letters'
//   slots; every slot still holds a position from 0 to the entry count.
// - GetNextWord never delivers an empty word: an empty entry (which leaves the attributes alone)
//   or an entry that decodes to the empty word is passed over, and the next entry is decoded
//   against the empty word. Words that begin with a non-letter are judged by the same first-byte
//   test as any other and delivered while that byte is not after LastLetter.
// - Entries out of order may end an enumeration early or make a lookup miss a word.
#pragma once

#include "zarnel/Export.h"

#include <array>
#include <cstdint>
#include <string>

#include "zarnel/dictionary/LookupIndex.h"
#include "zarnel/dictionary/WordList.h"
#include "zarnel/platform/Ui.h"

namespace UDict {

class ZARNEL_API TDic {
 public:
  // An empty list with no range yet and the index to be built; DicPath is the program's folder.
  // The three standard word lists are named by section "Files" of DicPath + "Dic.ini" (keys
  // "Small Dictionary", "Medium Dictionary", "Large Dictionary"; by default "Small.Dic",
  // "General.Dic", "Full.Dic" in DicPath); a name whose file does not exist is left empty. Where
  // the user cannot write DicPath, the user's own $XDG_CONFIG_HOME/zarnel/Dic.ini (by default
  // ~/.config/zarnel/Dic.ini) is read instead when it exists.
  explicit TDic(bool AcceptAnyWord);

  // Rebuilds LetterIndex and MaxWordLength from WordList; needed after every change of WordList.
  void BuildIndex();

  // Sets the range and rewinds the enumeration to its start. The letters may be of either case.
  // A letter that does not lower-case to 'a'..'z' leaves the range alone and moves the position to
  // the end, so the next GetNextWord returns false.
  void SetRange(char FirstLetter, std::uint8_t MinLength, char LastLetter, std::uint8_t MaxLength);
  // The next word of the range. Word is written only when the result is true; the attributes are
  // written whenever an entry is decoded. Once false, false until the next SetRange.
  bool GetNextWord(std::string& Word, bool& AttrA, bool& AttrB, bool& AttrC);
  void SaveRange();
  void RestoreRange();

  // False for words that cannot be in the list: empty, longer than MaxWordLength, or not all
  // 'a'..'z' after locale-aware lower-casing. Reads no entry.
  bool IsPlausibleWord(const std::string& Word) const;
  // Whether the list holds Word, in either case. The attributes go through GetNextWord, so they
  // are those of the word when found. The range is kept; the position (CurIndex, CurWord,
  // PrevWord) is left where the search stopped, so an enumeration it interrupts must restart.
  bool LookupWord(const std::string& Word, bool& AttrA, bool& AttrB, bool& AttrC);
  bool IsValidWord(const std::string& Word);

  // Loads a dictionary file of either form: encoded when the first byte of its first line has the
  // top bit set, plain text otherwise (an empty first line included). A loaded, modified list is
  // offered for saving first; Cancel there ends the load with nothing changed. An empty FileName
  // is asked for in DicForm's dialog; a missing file is reported in a message and leaves the list
  // empty and Loaded false. Plain text keeps each distinct word once. The file is read once, by
  // ReadWordListFile, and its form told from the bytes read. An error while reading, memory
  // running out included, propagates as Platform::EFileError naming the file, leaving the list
  // empty and Loaded, Modified and DicFileName as they were.
  void LoadDic(const std::string& FileName);
  // Loads the large word list that Dic.ini names (DicPath + "Full.Dic" by default). When it is
  // missing the user picks one in DicForm's dialog, and the choice is written to Dic.ini: beside
  // the program where the user may write there, else to the user's own Dic.ini, made with its
  // folder. The list picked is loaded even when no Dic.ini can be written; the write's
  // Platform::EFileError ("Unable to write to FILE: REASON") is thrown after the load.
  void LoadLargeDic();
  // Asks "Save " + DicFileName + "?" and on Yes saves there. Gives the answer, except Cancel when
  // Yes did not lead to a save (the overwrite was declined).
  Platform::TModalResult ConfirmSave();
  // Saves the list, as plain text (one word a line) when FileName ends in ".txt" in any case,
  // encoded otherwise; an existing file is replaced only after "Overwrite " + FileName + "?" is
  // answered Yes, and only once the new file is complete. True when the file was written, which
  // clears Modified. A plain-text save leaves the range 'a', 1, 'z', min(MaxWordLength, 255) at
  // its end, and writes words longer than 255 letters too, in their place.
  bool SaveDic(const std::string& FileName);

  // The encoded entries, in ascending word order.
  TWordList WordList;
  // The range: letters 'a'..'z' (0 until the first successful SetRange) and lengths.
  char FirstLetter = 0;
  char LastLetter = 0;
  std::uint8_t MinLength = 0;
  std::uint8_t MaxLength = 0;
  char SavedFirstLetter = 0;
  char SavedLastLetter = 0;
  std::uint8_t SavedMinLength = 0;
  std::uint8_t SavedMaxLength = 0;
  // Position of the entry decoded last; one before the range's first entry right after SetRange.
  std::int32_t CurIndex = -1;
  // The word decoded at CurIndex, and the word before it, against which the next entry decodes.
  std::string CurWord;
  std::string PrevWord;
  // Slot 0 for 'a' to slot 26 for '{': the position of the first entry whose word begins with
  // that letter or a later one; the '{' slot holds the entry count.
  std::array<std::int32_t, 27> LetterIndex{};
  bool Modified = false;
  // When set, LookupWord skips the IsPlausibleWord test.
  bool AcceptAnyWord;
  // LetterIndex and MaxWordLength are to be built before the next SetRange.
  bool IndexDirty = true;
  // The program's folder, with a trailing separator.
  std::string DicPath;
  // Length of the longest word at the last BuildIndex; 0 for an empty list.
  std::int32_t MaxWordLength = 0;
  bool Loaded = false;
  std::string DicFileName;
  // Whether DicFileName was read in the encoded form; set with it.
  bool DicFileEncoded = false;
  std::string SmallDicName;
  std::string MediumDicName;
  std::string LargeDicName;
  // Checkpoints that LookupWord searches instead of decoding a whole letter, and counts; built
  // with LetterIndex.
  TLookupIndex LookupIndex;

 private:
  std::int32_t EntryCount() const;
  // The entry at CurIndex, read at the byte cursor when it stands there.
  std::string_view EntryAtCurIndex();

  // Where entry CursorIndex of the list stamped CursorStamp begins: the enumeration reads on from
  // the entry before instead of from a sampled offset.
  std::size_t CursorIndex = 0;
  std::size_t CursorOffset = 0;
  std::uint64_t CursorStamp = 0;
  // The position the range's entries end before.
  std::int32_t RangeLimit() const;
};

}  // namespace UDict
