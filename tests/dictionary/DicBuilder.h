// Builds word stores for tests: words encoded in the order given, then indexed.
#pragma once

#include <string>
#include <vector>

#include "zarnel/dictionary/Entry.h"
#include "zarnel/dictionary/UDict.h"

namespace DictionaryTests {

struct TestWord {
  std::string Word;
  bool AttrA = false;
  bool AttrB = false;
  bool AttrC = false;
};

// An entry from its flag byte and the bytes after it.
inline std::string MakeEntry(unsigned Flag, const std::string& Rest = "") {
  return std::string(1, static_cast<char>(Flag)) + Rest;
}

// The entries of the words in the order given, each after the one before.
inline std::vector<std::string> EncodeInOrder(const std::vector<TestWord>& Words) {
  std::vector<std::string> entries;
  std::string previous;
  for (const TestWord& word : Words) {
    entries.push_back(UDict::EncodeEntry(previous, word.Word, word.AttrA, word.AttrB, word.AttrC));
    previous = word.Word;
  }
  return entries;
}

inline std::vector<TestWord> PlainWords(const std::vector<std::string>& Words) {
  std::vector<TestWord> plain;
  for (const std::string& word : Words) plain.push_back({word});
  return plain;
}

// Replaces the store's entries; BuildIndex runs unless told not to, leaving it to SetRange.
inline void LoadEntries(UDict::TDic& Dic, const std::vector<std::string>& Entries,
                        bool Index = true) {
  Dic.WordList.Clear();
  for (const std::string& entry : Entries) Dic.WordList.Add(entry);
  Dic.IndexDirty = true;
  if (Index) Dic.BuildIndex();
}

inline UDict::TDic MakeDicWithAttributes(const std::vector<TestWord>& Words,
                                         bool AcceptAnyWord = false) {
  UDict::TDic dic(AcceptAnyWord);
  LoadEntries(dic, EncodeInOrder(Words));
  return dic;
}

inline UDict::TDic MakeDic(const std::vector<std::string>& Words, bool AcceptAnyWord = false) {
  return MakeDicWithAttributes(PlainWords(Words), AcceptAnyWord);
}

}  // namespace DictionaryTests
