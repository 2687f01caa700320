/*
 * Walks an encoded word list from its first entry and collects a message with a line number for
 * each rule it finds broken. The finder decodes an entry against the word the entry before it
 * gave, so entries must reach it in list order. The flag byte is judged while that earlier word is
 * still held; only then is the new word decoded, kept as the next base and compared with the last
 * word seen.
 */
#include "EntryCheck.h"

#include <algorithm>
#include <cstdio>

#include "zarnel/dictionary/Entry.h"

namespace ZarnelDic {

namespace {

// Bytes outside printable ASCII as \xNN, so a message never sends control bytes to a terminal.
std::string Shown(std::string_view Text) {
  std::string Result = "'";
  for (const char c : Text) {
    const auto Byte = static_cast<unsigned char>(c);
    // A backslash is itself written as \x5C, so a \x in a message always marks an escaped byte.
    if (Byte >= 0x20 && Byte < 0x7F && c != '\\') {
      Result += c;
    } else {
      char Escaped[5];
      std::snprintf(Escaped, sizeof Escaped, "\\x%02X", Byte);
      Result += Escaped;
    }
  }
  return Result + "'";
}

std::string Hex(unsigned char Byte) {
  char Text[5];
  std::snprintf(Text, sizeof Text, "0x%02X", Byte);
  return Text;
}

class TFaultFinder {
 public:
  std::vector<TFault> Faults;

  void Check(std::size_t Index, std::string_view Entry) {
    Line = Index + 1;
    if (Entry.empty()) {
      Report("empty line");
      // A following entry that keeps a prefix is then reported as following no word. LastWord
      // stays, so the order is still checked across the gap.
      Base.clear();
      return;
    }
    CheckFlagByte(Index, Entry);
    std::string Word;
    bool AttrA = false, AttrB = false, AttrC = false;
    UDict::DecodeEntry(Base, Entry, Word, AttrA, AttrB, AttrC);
    Base = Word;
    if (Word.empty()) return;
    if (HaveWord && !(Word > LastWord)) {
      if (Word == LastWord)
        Report("word " + Shown(Word) + " repeats the word before it");
      else
        Report("word " + Shown(Word) + " does not come after " + Shown(LastWord));
    }
    // Kept even when the word is out of order: for cat, bat, bee only bat is reported, since bee
    // is compared with bat.
    LastWord = Word;
    HaveWord = true;
  }

 private:
  void Report(std::string Problem) { Faults.push_back({Line, std::move(Problem)}); }

  void CheckFlagByte(std::size_t Index, std::string_view Entry) {
    const auto Flag = static_cast<unsigned char>(Entry.front());
    if ((Flag & UDict::EntryMarkBit) == 0)
      Report("flag byte " + Hex(Flag) + " lacks the entry mark " + Hex(UDict::EntryMarkBit));
    const std::size_t Prefix = UDict::EntryPrefixCount(Entry);
    if (Prefix == 0) {
      if (Entry.size() == 1)
        Report("entry of prefix count 0 has no letters");
      else if (Entry[1] < 'a' || Entry[1] > 'z')
        Report("first letter " + Shown(Entry.substr(1, 1)) + " is not one of a to z");
    } else if (Index == 0) {
      // Tested before the empty base, which is just as empty at the first entry and would give the
      // less exact message.
      Report("first entry has prefix count " + std::to_string(Prefix) + ", not 0");
    } else if (Base.empty()) {
      Report("prefix count " + std::to_string(Prefix) + " follows no word");
    } else if (Prefix > Base.size()) {
      // Keeping the whole word before is allowed: after "car" a count of 3 passes and 4 is
      // reported.
      Report("prefix count " + std::to_string(Prefix) + " reaches past the word before, " +
             Shown(Base));
    }
  }

  std::size_t Line = 0;
  std::string Base;  // the word the next entry is decoded against
  std::string LastWord;
  bool HaveWord = false;
};

}  // namespace

std::vector<TFault> FindFaults(const UDict::TWordList& Entries, std::size_t MaxLines) {
  TFaultFinder Finder;
  const std::size_t Lines = std::min(Entries.Count(), MaxLines);
  for (UDict::TEntryReader Reader(Entries, 0); Reader.Position() < Lines;) {
    const std::size_t Index = Reader.Position();
    Finder.Check(Index, Reader.Next());
  }
  // Faults is a member and not a local variable, so without the move the vector would be copied.
  return std::move(Finder.Faults);
}

}  // namespace ZarnelDic
